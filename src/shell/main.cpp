// Entry point of Stakko.
#include "T_stakko.h"
#include "message_box.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SetApplicationTitle(QStringLiteral("Stakko"));

    // At 40 pixels a square, the fixed 400 by 800 window has room for 10 by 20 squares; the well
    // is a child of the window and goes with it.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Stakko"));
    window.setFixedSize(400, 800);
    auto *well = new TSTAKKO(&window);
    well->SET_SIL(true);
    well->SET_SFC(true);
    well->SET_BLOCK_TYPE(btButton);
    well->SET_SQUARE_DIM(40);
    well->SET_SCREEN(2);
    window.show();
    return app.exec();
}
