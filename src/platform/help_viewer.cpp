// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer window and the HtmlHelp entry.
#include "help_viewer.h"

#include "message_box.h"
#include "translations.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPointer>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QPointer<HelpViewer> openViewer;

// A help file of ours is a few kilobytes; its pictures a few hundred pixels wide.
constexpr qint64 MaxHelpFileBytes = 1024 * 1024;
constexpr int MaxPictureSide = 4096;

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

// The browser of the viewer: it loads pages, style sheets and pictures only from the help
// folder, each of a bounded size; anything else loads as nothing. (Nothing must be an empty
// value, not a null one: for a null one the document reads the file itself.) Every file of the
// English help, in the help folder itself, is shown in the player's language from the
// language's folder of the same name when that folder has it: links lead from page to page in
// the language, and a page not translated yet shows in English.
class HelpBrowser : public QTextBrowser
{
public:
    explicit HelpBrowser(QWidget *parent) : QTextBrowser(parent) { }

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
        }
        if (path.isEmpty())
            return QByteArray();
        if (type == QTextDocument::ImageResource) {
            QImageReader reader(path);
            const QSize size = reader.size();
            if (!size.isValid() || size.width() > MaxPictureSide || size.height() > MaxPictureSide)
                return QByteArray();
            return reader.read();
        }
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
    }

private:
    QString m_folder;
    QString m_language; // the folder of the player's language's pages; "" for English
    QUrl m_page; // the page being shown, which relative names start from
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

HelpViewer *HelpViewer::instance()
{
    return openViewer;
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
        if (!viewer)
            openViewer = viewer = new HelpViewer;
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
