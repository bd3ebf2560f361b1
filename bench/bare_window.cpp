// SPDX-License-Identifier: GPL-3.0-or-later
// bare_window: the least a Qt Widgets game window does before its first frame, as the yardstick for
// the game's start-up time and memory: a QMainWindow with one menu and a painted 300 x 600 board.
// Its title is "Bare Window"; bench/startup_figures.sh and bench/process_figures.sh start it beside
// the game.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {
class Board : public QWidget
{
public:
    Board() { setFixedSize(300, 600); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.setPen(QColor(64, 64, 64));
        for (int x = 0; x <= width(); x += 30)
            p.drawLine(x, 0, x, height());
        for (int y = 0; y <= height(); y += 30)
            p.drawLine(0, y, width(), y);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    window.menuBar()
        ->addMenu(QStringLiteral("&Game"))
        ->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    window.setCentralWidget(new Board);
    window.show();
    return app.exec();
}
