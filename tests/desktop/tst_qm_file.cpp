// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a translation file: every language's file of the game and every one of Qt's own
// is whole; files built here from their parts are whole and translate; each kind of damage, to
// the game's German file or to a built one, is refused; and no file with random bits flipped
// that passes the check makes a lookup of any of the game's texts reach outside it (the file
// ends where an unreadable page starts). The plural rules are the translator's own to check
// (tst_translations).
#include "desktop/qm_file.h"
#include "test_registry.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRandomGenerator>
#include <QTest>
#include <QTranslator>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {
const QString BuiltTranslations = QStringLiteral(STAKKO_QM_DIR);
const QByteArray Mark = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");

enum : char {
    Contexts = 0x2f,
    Hashes = 0x42,
    Messages = 0x69,
    PluralRules = char(0x88),
    Dependencies = char(0x96),
    Language = char(0xa7),
};
enum : char { End = 1, Translation = 3, SourceText = 6, Context = 7, Comment = 8 };

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray be16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray block(char tag, const QByteArray &bytes)
{
    return tag + be32(quint32(bytes.size())) + bytes;
}

QByteArray record(char tag, const QByteArray &bytes)
{
    return block(tag, bytes);
}

QByteArray utf16(const QString &text)
{
    QByteArray bytes;
    for (QChar c : text)
        bytes += be16(c.unicode());
    return bytes;
}

// The translator's hash of a text and its comment.
quint32 textHash(const QByteArray &source, const QByteArray &comment)
{
    quint32 hash = 0;
    for (char c : source + comment) {
        hash = (hash << 4) + uchar(c);
        const quint32 top = hash & 0xf0000000;
        if (top != 0)
            hash ^= top >> 24;
        hash &= ~top;
    }
    return hash ? hash : 1;
}

// One message as lrelease writes it.
QByteArray message(const QByteArray &context, const QByteArray &source, const QString &translated)
{
    return record(Translation, utf16(translated)) + record(Comment, {}) + record(SourceText, source)
        + record(Context, context) + End;
}

// A file of two messages, with a contexts table naming their context, as lrelease writes one
// with its tables compressed.
QByteArray builtFile()
{
    const QByteArray first = message("Menu", "Game", "Spiel");
    const QByteArray second = message("Menu", "Help", "Hilfe");
    QList<std::pair<quint32, quint32>> hashes {
        {textHash("Game", ""), 0}, {textHash("Help", ""), quint32(first.size())}};
    std::sort(hashes.begin(), hashes.end());
    QByteArray table;
    for (const auto &[hash, offset] : hashes)
        table += be32(hash) + be32(offset);
    // One bucket leading to a chain of one name.
    const QByteArray contexts = be16(1) + be16(1) + QByteArray(2, '\0') + '\4' + "Menu" + '\0';
    return Mark + block(Language, "de") + block(Contexts, contexts) + block(Hashes, table)
        + block(Messages, first + second) + block(PluralRules, QByteArray::fromHex("0101"));
}

// Where the block of a tag starts in a file (its tag byte), or -1.
qsizetype blockAt(const QByteArray &file, char tag)
{
    for (qsizetype at = Mark.size(); at + 5 <= file.size();
         at += 5 + qFromBigEndian<quint32>(file.constData() + at + 1))
        if (file[at] == tag)
            return at;
    return -1;
}

QByteArray germanFile()
{
    QFile file(BuiltTranslations + "/stakko_de.qm");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every text of a file, as context, source and comment, read from its messages.
QList<std::array<QByteArray, 3>> textsOf(const QByteArray &file)
{
    QList<std::array<QByteArray, 3>> texts;
    const qsizetype messages = blockAt(file, Messages) + 5;
    const qsizetype end = messages + qFromBigEndian<quint32>(file.constData() + messages - 4);
    std::array<QByteArray, 3> text;
    for (qsizetype at = messages; at < end;) {
        const char tag = file[at++];
        if (tag == End) {
            texts << text;
            continue;
        }
        const qsizetype length = qFromBigEndian<quint32>(file.constData() + at);
        const QByteArray bytes = file.mid(at + 4, length);
        at += 4 + length;
        if (tag == Context)
            text[0] = bytes;
        else if (tag == SourceText)
            text[1] = bytes;
        else if (tag == Comment)
            text[2] = bytes;
    }
    return texts;
}

// Bytes that end where a page no one may read starts, so that a read past them faults.
class GuardedBytes
{
public:
    explicit GuardedBytes(const QByteArray &bytes)
    {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        const size_t pages = (size_t(bytes.size()) + page - 1) / page;
        m_length = (pages + 1) * page;
        m_map = mmap(nullptr, m_length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m_map == MAP_FAILED) {
            m_map = nullptr;
            return;
        }
        auto *guard = static_cast<uchar *>(m_map) + pages * page;
        mprotect(guard, page, PROT_NONE);
        m_data = guard - bytes.size();
        std::memcpy(m_data, bytes.constData(), size_t(bytes.size()));
        m_size = int(bytes.size());
    }
    ~GuardedBytes()
    {
        if (m_map)
            munmap(m_map, m_length);
    }
    GuardedBytes(const GuardedBytes &) = delete;
    GuardedBytes &operator=(const GuardedBytes &) = delete;

    const uchar *data() const { return m_data; }
    int size() const { return m_size; }

private:
    void *m_map = nullptr;
    size_t m_length = 0;
    uchar *m_data = nullptr;
    int m_size = 0;
};

void setBe32(QByteArray &file, qsizetype at, quint32 value)
{
    qToBigEndian(value, file.data() + at);
}
} // namespace

class QmFileTest : public QObject
{
    Q_OBJECT

private slots:
    // What lrelease made of each language, and Qt's own files for every language it has.
    void realFilesWhole_data()
    {
        QTest::addColumn<QString>("file");
        const QDir game(BuiltTranslations);
        const QStringList games = game.entryList({"stakko_*.qm"}, QDir::Files);
        QVERIFY(games.size() >= 5);
        for (const QString &name : games)
            QTest::newRow(qPrintable(name)) << game.filePath(name);
        const QDir qt(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        for (const QString &name : qt.entryList({"qtbase_*.qm"}, QDir::Files))
            QTest::newRow(qPrintable(name)) << qt.filePath(name);
    }
    void realFilesWhole()
    {
        QFETCH(QString, file);
        QFile input(file);
        QVERIFY(input.open(QIODevice::ReadOnly));
        QVERIFY(IsWholeQmFile(input.readAll()));
    }

    // A file built here is whole and translates, so that the damage below is what refuses it.
    void builtFileTranslates()
    {
        const QByteArray file = builtFile();
        QVERIFY(IsWholeQmFile(file));
        QVERIFY(IsWholeQmFile(Mark)); // a language with nothing translated
        QTranslator translator;
        QVERIFY(
            translator.load(reinterpret_cast<const uchar *>(file.constData()), int(file.size())));
        QCOMPARE(translator.translate("Menu", "Game"), QString("Spiel"));
        QCOMPARE(translator.translate("Menu", "Help"), QString("Hilfe"));
        QCOMPARE(translator.translate("Other", "Help"), QString());
    }

    void damageRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray german = germanFile();
        QVERIFY(IsWholeQmFile(german));
        const qsizetype hashes = blockAt(german, Hashes);
        const qsizetype messages = blockAt(german, Messages);
        QVERIFY(hashes > 0 && messages > 0);
        const quint32 messagesLength = qFromBigEndian<quint32>(german.constData() + messages + 1);
        const qsizetype lastBlock = blockAt(german, PluralRules);
        QCOMPARE(lastBlock + 5 + 2, german.size());

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a translation file") << QByteArray("not a translation");
        QTest::newRow("cut in the mark") << german.left(10);
        QTest::newRow("cut in a block's head") << german.left(Mark.size() + 3);
        QTest::newRow("cut in the hashes") << german.left(hashes + 100);
        QTest::newRow("cut in the messages") << german.left(messages + 1000);
        QTest::newRow("last byte gone") << german.chopped(1);
        QByteArray damaged = german;
        setBe32(damaged, hashes + 1, quint32(german.size()));
        QTest::newRow("hashes running past the end") << damaged;
        damaged = german;
        setBe32(damaged, lastBlock + 1, 3);
        QTest::newRow("last block one byte past the end") << damaged;
        damaged = german;
        setBe32(damaged, hashes + 5 + 4, messagesLength);
        QTest::newRow("a hash leading past the messages") << damaged;
        damaged = german;
        setBe32(damaged, hashes + 5 + 4, 0xfffffff0);
        QTest::newRow("a hash leading far past the messages") << damaged;
        damaged = german;
        setBe32(
            damaged, hashes + 5 + 4, qFromBigEndian<quint32>(german.constData() + hashes + 9) + 1);
        QTest::newRow("a hash leading inside a message") << damaged;
        damaged = german;
        setBe32(damaged, hashes + 5, 0xffffffff);
        QTest::newRow("hashes out of order") << damaged;
        // The first message starts with its translation.
        QCOMPARE(german[messages + 5], char(Translation));
        damaged = german;
        setBe32(damaged, messages + 6, messagesLength);
        QTest::newRow("a translation running past the messages") << damaged;
        damaged = german;
        setBe32(damaged, messages + 6, 0x80000000);
        QTest::newRow("a translation of negative length") << damaged;
        damaged = german;
        damaged[messages + 5] = 2;
        QTest::newRow("a record the translator does not read") << damaged;
        damaged = german;
        damaged[Mark.size()] = char(0xa8);
        QTest::newRow("a block the translator does not read") << damaged;
        QTest::newRow("a block twice") << german + block(Language, "de");
        QTest::newRow("a zero tag") << german + block(0, "x");
        QTest::newRow("an empty block") << german + block(Language, {});
        QTest::newRow("bytes after the last block") << german + "abc";

        const QByteArray first = message("Menu", "Game", "Spiel");
        const QByteArray table = be32(textHash("Game", "")) + be32(0);
        QTest::newRow("hashes without messages") << Mark + block(Hashes, table);
        QTest::newRow("hashes of twelve bytes")
            << Mark + block(Hashes, table + be32(0)) + block(Messages, first);
        QTest::newRow("a message without its end")
            << Mark + block(Hashes, table) + block(Messages, first.chopped(1));
        QTest::newRow("a translation of an odd length") << Mark + block(Hashes, table)
                + block(Messages, record(Translation, "abc") + record(SourceText, "Game") + End);
        QTest::newRow("an empty comment at the end of the messages")
            << Mark + block(Hashes, table) + block(Messages, record(Comment, {}));
        QByteArray names;
        QDataStream stream(&names, QIODevice::WriteOnly);
        stream << QString("/etc/passwd");
        QTest::newRow("other files to load") << Mark + block(Dependencies, names);
        const QByteArray messagesBlock = block(Hashes, table) + block(Messages, first);
        QTest::newRow("contexts of no buckets")
            << Mark + block(Contexts, be16(0) + "\4Menu") + messagesBlock;
        QTest::newRow("a bucket past the contexts")
            << Mark + block(Contexts, be16(1) + be16(10) + "\4Menu\0") + messagesBlock;
        QTest::newRow("a context's name running past the block") << Mark
                + block(Contexts, be16(1) + be16(1) + QByteArray(2, '\0') + "\10Menu")
                + messagesBlock;
        QTest::newRow("a chain of contexts without its end") << Mark
                + block(Contexts, be16(1) + be16(1) + QByteArray(2, '\0') + "\4Menu")
                + messagesBlock;
        QTest::newRow("a table of buckets past the block")
            << Mark + block(Contexts, be16(100) + be16(1)) + messagesBlock;
    }
    void damageRefused()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!IsWholeQmFile(file));
    }

    // Bits flipped at random (a fixed seed) in the German file: what passes the check (a flip in
    // a text's bytes) translates every text of the game inside the file's bytes.
    void randomFlips()
    {
        const QByteArray german = germanFile();
        const auto texts = textsOf(german);
        QVERIFY(texts.size() > 50);
        QRandomGenerator random(23);
        int refused = 0;
        constexpr int Files = 300;
        for (int round = 0; round < Files; ++round) {
            QByteArray damaged = german;
            const int flips = round % 3 == 0 ? 200 : 1 + round % 8;
            for (int flip = 0; flip < flips; ++flip) {
                const qsizetype at = random.bounded(qsizetype(Mark.size()), german.size());
                damaged[at] = char(damaged[at] ^ (1 << random.bounded(8)));
            }
            if (!IsWholeQmFile(damaged)) {
                ++refused;
                continue;
            }
            // The translator reads the bytes where they lie.
            const GuardedBytes guarded(damaged);
            QVERIFY(guarded.data());
            QTranslator translator;
            if (!translator.load(guarded.data(), guarded.size()))
                continue;
            for (const auto &[context, source, comment] : texts)
                translator.translate(context.constData(), source.constData(),
                    comment.isEmpty() ? nullptr : comment.constData());
        }
        // Most flips land in the tables or lengths; a few only change a text.
        QVERIFY2(refused > Files / 2, qPrintable(QString::number(refused)));
        QVERIFY(refused < Files);
    }
};

STAKKO_TEST(QmFileTest)
#include "tst_qm_file.moc"
