// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer window and the HtmlHelp entry.
#include "desktop/help_viewer.h"

#include "widgets/fonts.h"
#include "widgets/message_box.h"
#include "desktop/translations.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

namespace {
QPointer<HelpViewer> openViewer;
QPointer<QWidget> gameWindow;
QPointer<QWidget> gameWell;

// A help file of ours is a few kilobytes; its pictures a few hundred pixels wide.
constexpr qint64 MaxHelpFileBytes = 1024 * 1024;
constexpr int MaxPictureSide = 4096;
// What the pictures of one page may take together once decoded (at four bytes a pixel, as they
// are shown): one picture of the largest size.
constexpr qint64 MaxPagePictureBytes = qint64(MaxPictureSide) * MaxPictureSide * 4;
// Pictures are of the formats that read nothing but their own bytes (a drawing of SVG may show
// other files).
const QList<QByteArray> PictureFormats {"png", "jpeg", "gif", "bmp"};

// The file of a help resource, when it is one: a regular file inside the help folder (links
// followed, so that none leads out), of a bounded size. "" otherwise.
QString helpFileOf(const QString &folder, const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    const QString inside = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || inside.isEmpty() || !canonical.startsWith(inside + u'/')
        || !info.isFile() || info.size() > MaxHelpFileBytes)
        return {};
    return canonical;
}

// The page mapped to a context number in the map beside the help file, or "" when none is, or
// when the page named is not a file of the help folder.
QString pageOfContext(const QString &file, qintptr context)
{
    const QFileInfo main(file);
    const QString mapFile
        = helpFileOf(main.absolutePath(), main.dir().filePath(QStringLiteral("contexts.map")));
    QFile map(mapFile);
    if (mapFile.isEmpty() || !map.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!map.atEnd()) {
        const QString line = QString::fromUtf8(map.readLine(4096)).section(QLatin1Char('#'), 0, 0);
        const QStringList fields = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool isNumber = false;
        if (fields.size() == 2 && fields[0].toLongLong(&isNumber) == context && isNumber)
            return helpFileOf(main.absolutePath(), main.dir().filePath(fields[1]));
    }
    return {};
}

// Bold text of the game's Tahoma in its regular face, made bold: the font's own bold face is of
// another design, wider and hardly heavier, and reads as another font beside the regular one.
// Bold text of any other font keeps that font's bold face.
void boldInRegularFace(QTextDocument *document)
{
    const QString tahoma = TahomaFont(13).family();
    struct Run
    {
        int start, end;
        QString regularStyle;
    };
    QList<Run> runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QFont regular = fragment.charFormat().font();
            if (regular.weight() < QFont::Bold)
                continue;
            regular.setWeight(QFont::Normal);
            regular.setStyleName(QString());
            const QFontInfo face(regular);
            if (face.family() == tahoma)
                runs.append({fragment.position(), fragment.position() + fragment.length(),
                    face.styleName()});
        }
    // Asked for by its style name and the bold weight, the face is the regular one, made bold.
    QTextCursor cursor(document);
    for (const Run &run : runs) {
        cursor.setPosition(run.start);
        cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        QTextCharFormat style;
        style.setFontStyleName(run.regularStyle);
        cursor.mergeCharFormat(style);
    }
}

// The area two rectangles share.
qint64 sharedArea(const QRect &a, const QRect &b)
{
    const QRect shared = a.intersected(b);
    return shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
}

// The browser of the viewer: it loads pages, style sheets and pictures only from the help
// folder, each of a bounded size; any other page or style sheet loads as nothing, and any other
// picture as the refused picture. (Nothing must be an empty value, not a null one: for a null
// one the document reads the file itself; and a picture must be one, as the document opens a
// picture's name itself when what it loaded is none.) Each picture file is decoded once for
// the page, under whatever names it shows, and a page's pictures together are bounded. Every
// file of the English help, in the help folder itself, is shown in the player's language from
// the language's folder of the same name when that folder has it: links lead from page to page
// in the language, and a page not translated yet shows in English.
class HelpBrowser : public QTextBrowser
{
public:
    explicit HelpBrowser(QWidget *parent)
        : QTextBrowser(parent), m_refused(QPixmap::fromImage(HelpViewer::refusedPicture()))
    {
    }

    void setHelpFolder(const QString &folder, const QString &language)
    {
        m_folder = folder;
        m_language = language;
    }

    // The file to show for a path: for a page, style sheet or picture of the English help (in
    // the help folder itself) or of the language's folder, the language's file of that name
    // when there is one, else the English one; any other file of the help folder as it is; ""
    // for anything else.
    QString helpFile(const QString &path) const
    {
        const QFileInfo info(path);
        const QString root = QFileInfo(m_folder).canonicalFilePath();
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        const QString languageFolder = root + u'/' + m_language;
        if (m_language.isEmpty() || root.isEmpty() || (folder != root && folder != languageFolder))
            return helpFileOf(m_folder, path);
        for (const QString &candidate :
            {languageFolder + u'/' + info.fileName(), root + u'/' + info.fileName()}) {
            const QString file = helpFileOf(m_folder, candidate);
            if (!file.isEmpty())
                return file;
        }
        return {};
    }

    QVariant loadResource(int type, const QUrl &name) override
    {
        QUrl url = name;
        if (url.isRelative())
            url = (m_page.isValid() ? m_page : QUrl::fromLocalFile(m_folder + u'/')).resolved(url);
        const QString path = url.isLocalFile() ? helpFile(url.toLocalFile()) : QString();
        if (type == QTextDocument::HtmlResource) {
            if (path.isEmpty())
                return QStringLiteral("<p>%1</p>")
                    .arg(HelpViewer::tr("This page is not part of the help.").toHtmlEscaped());
            m_page = QUrl::fromLocalFile(path);
            // A new page: its pictures start afresh, as the document forgets the last page's.
            m_pictures.clear();
            m_pictureBytes = 0;
        }
        if (type == QTextDocument::ImageResource)
            return path.isEmpty() ? m_refused : picture(path);
        if (path.isEmpty())
            return QByteArray();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.read(qMin(file.size(), MaxHelpFileBytes));
    }

protected:
    // A page is shown under the name of the file it shows, in the player's language where
    // there is one.
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override
    {
        QUrl url = name;
        if (url.isRelative() && source().isValid())
            url = source().resolved(url);
        if (url.isLocalFile()) {
            const QString path = helpFile(url.toLocalFile());
            if (!path.isEmpty()) {
                const QString fragment = url.fragment();
                url = QUrl::fromLocalFile(path);
                url.setFragment(fragment);
            }
        }
        QTextBrowser::doSetSource(url, type);
        boldInRegularFace(document());
    }

private:
    // The picture of a file of the help folder, decoded from its bytes the first time the page
    // shows it; the refused picture for one over its bounds or past the page's.
    QPixmap picture(const QString &path)
    {
        const auto known = m_pictures.constFind(path);
        if (known != m_pictures.cend())
            return *known;
        QPixmap shown = m_refused;
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.read(MaxHelpFileBytes + 1);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        const qint64 decoded = qint64(size.width()) * size.height() * 4;
        if (bytes.size() <= MaxHelpFileBytes && PictureFormats.contains(reader.format())
            && size.isValid() && size.width() <= MaxPictureSide && size.height() <= MaxPictureSide
            && m_pictureBytes + decoded <= MaxPagePictureBytes) {
            // Counted at the size its header gives: one decoded at another is not shown.
            reader.setAllocationLimit(int(MaxPagePictureBytes / (1024 * 1024)));
            const QImage image = reader.read();
            if (!image.isNull() && image.size() == size) {
                shown = QPixmap::fromImage(image);
                m_pictureBytes += decoded;
            }
        }
        m_pictures.insert(path, shown);
        return shown;
    }

    QString m_folder;
    QString m_language; // the folder of the player's language's pages; "" for English
    QUrl m_page; // the page being shown, which relative names start from
    const QPixmap m_refused;
    QHash<QString, QPixmap> m_pictures; // the page's pictures by their files
    qint64 m_pictureBytes = 0; // what they take decoded
};
} // namespace

HelpViewer::HelpViewer() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("HelpViewer"));
    //: The help window's title; %1 is the game's name.
    setWindowTitle(tr("%1 Help").arg(ApplicationTitle()));
    setAttribute(Qt::WA_DeleteOnClose);
    // The game may sit hidden in the tray; closing its help must not end it.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 560);

    auto button = [this](const char *name, const QString &text, QStyle::StandardPixmap icon) {
        auto b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        return b;
    };
    m_back = button("BackButton", tr("Back"), QStyle::SP_ArrowBack);
    m_forward = button("ForwardButton", tr("Forward"), QStyle::SP_ArrowForward);
    m_contents = button("ContentsButton", tr("Contents"), QStyle::SP_DirHomeIcon);

    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(true);

    auto bar = new QHBoxLayout;
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_contents);
    bar->addStretch();
    auto column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addLayout(bar);
    column->addWidget(m_browser);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_contents, &QToolButton::clicked, this, &HelpViewer::showContents);
    connect(m_browser, &QTextBrowser::historyChanged, this, &HelpViewer::updateButtons);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { m_message.clear(); });
    updateButtons();
}

QImage HelpViewer::refusedPicture()
{
    // A small grey frame with a cross in it.
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(0xe0, 0xe0, 0xe0));
    QPainter painter(&picture);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, 15, 15);
    painter.drawLine(4, 4, 11, 11);
    painter.drawLine(4, 11, 11, 4);
    return picture;
}

HelpViewer *HelpViewer::instance()
{
    return openViewer;
}

void HelpViewer::setGameWindow(QWidget *window, QWidget *well)
{
    gameWindow = window;
    gameWell = well;
}

QPoint HelpViewerPlace(QSize frame, const QRect &available, const QRect &window, const QRect &well)
{
    // The top left corners that keep the frame inside the area (a frame larger than the area
    // keeps its top and left edges in it).
    const int leftmost = available.left();
    const int rightmost = qMax(leftmost, available.right() + 1 - frame.width());
    const int topmost = available.top();
    const int bottommost = qMax(topmost, available.bottom() + 1 - frame.height());
    const int level = qBound(topmost, window.top(), bottommost);

    const QPoint right(window.right() + 1, level);
    for (const QPoint beside : {right, QPoint(window.left() - frame.width(), level)})
        if (available.contains(QRect(beside, frame)))
            return beside;

    // How much of the well a frame covers is the product of its overlaps across and down, each
    // least where an edge of the frame meets an edge of the well or of the area: trying those
    // finds the least. Of the places that cover as little, the one nearest to the right of the
    // window is taken, so that it stays level with the window where it can.
    const int across[]
        = {well.right() + 1, well.left() - frame.width(), leftmost, rightmost, right.x()};
    const int down[] = {well.bottom() + 1, well.top() - frame.height(), topmost, bottommost, level};
    QPoint best;
    std::pair<qint64, int> bestCost {-1, 0};
    for (const int x : across)
        for (const int y : down) {
            const QRect place(
                QPoint(qBound(leftmost, x, rightmost), qBound(topmost, y, bottommost)), frame);
            const std::pair cost {
                sharedArea(place, well), (place.topLeft() - right).manhattanLength()};
            if (bestCost.first < 0 || cost < bestCost) {
                bestCost = cost;
                best = place.topLeft();
            }
        }
    return best;
}

void HelpViewer::followGameWindow()
{
    QWidget *window = gameWindow;
    if (!window)
        return;
    setWindowIcon(window->windowIcon());
    QScreen *screen = window->screen();
    if (!gameWell || !screen || !window->isVisible() || window->isMinimized())
        return;
    // The same window manager frames both windows: the game's frame tells this one's.
    const QMargins margins
        = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const QRect available = screen->availableGeometry();
    resize(size().boundedTo(available.size().shrunkBy(margins)));
    const QRect well(gameWell->mapToGlobal(QPoint(0, 0)), gameWell->size());
    const QPoint frame
        = HelpViewerPlace(size().grownBy(margins), available, window->frameGeometry(), well);
    // Placed by its client area, as a position that includes the frame is not reliable before
    // the window manager has framed the window.
    setScreen(screen);
    setGeometry(QRect(frame + QPoint(margins.left(), margins.top()), size()));
}

void HelpViewer::closeEvent(QCloseEvent *event)
{
    // A closed viewer is on its way out; the next request makes a new one.
    if (openViewer == this)
        openViewer = nullptr;
    QWidget::closeEvent(event);
}

QUrl HelpViewer::currentPage() const
{
    return m_message.isEmpty() ? m_browser->source() : QUrl();
}

void HelpViewer::showContext(const QString &file, qintptr context)
{
    m_file = file;
    static_cast<HelpBrowser *>(m_browser)->setHelpFolder(
        QFileInfo(file).absolutePath(), GameLanguage());
    if (!QFileInfo(file).isFile()) {
        showMessage(tr("The help file could not be found:\n%1").arg(file));
        return;
    }
    const QString page = pageOfContext(file, context);
    if (page.isEmpty() || !QFileInfo(page).isFile()) {
        showMessage(tr("No help topic is mapped to context number %1.").arg(context));
        return;
    }
    m_message.clear();
    m_browser->setSource(QUrl::fromLocalFile(page));
    updateButtons();
}

void HelpViewer::showMessage(const QString &text)
{
    // A message is not a page: it leaves the history as it was.
    m_browser->setPlainText(text);
    m_message = text;
    updateButtons();
}

void HelpViewer::showContents()
{
    if (QFileInfo(m_file).isFile()) {
        m_message.clear();
        m_browser->setSource(QUrl::fromLocalFile(m_file));
    } else {
        showMessage(tr("The help file could not be found:\n%1").arg(m_file));
    }
}

void HelpViewer::updateButtons()
{
    m_back->setEnabled(m_browser->isBackwardAvailable());
    m_forward->setEnabled(m_browser->isForwardAvailable());
    m_contents->setEnabled(!m_file.isEmpty());
}

void HtmlHelp(QWidget *, const QString &file, unsigned command, qintptr data)
{
    switch (command) {
    case HH_HELP_CONTEXT: {
        HelpViewer *viewer = openViewer;
        if (!viewer) {
            openViewer = viewer = new HelpViewer;
            viewer->followGameWindow();
        }
        viewer->showContext(file, data);
        viewer->show();
        viewer->showNormal();
        viewer->raise();
        viewer->activateWindow();
        break;
    }
    case HH_CLOSE_ALL:
        if (openViewer)
            openViewer->close();
        break;
    default:
        break;
    }
}
