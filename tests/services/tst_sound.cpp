// SPDX-License-Identifier: GPL-3.0-or-later
// The sound channel: a cue cuts off the one playing unless it asks not to, "playing" lasts as long
// as the cue's WAV, and an unknown cue plays nothing. Time comes from a fake clock throughout.
#include "services/sound/sound.h"
#include "test_registry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

namespace {
constexpr unsigned Plain = SND_RESOURCE | SND_ASYNC | SND_NODEFAULT;
constexpr unsigned NoStop = Plain | SND_NOSTOP;

// One request to the channel: at time ms, a cue of length ms asks with flags and expects to start
// or not.
struct Request
{
    qint64 at;
    qint64 length;
    unsigned flags;
    bool starts;
};
using Script = QList<Request>;

// An output that keeps what it was asked to play.
struct PlayedLog
{
    QList<QByteArray> samples;
    QList<PcmFormat> formats;
};

class RecordingOutput : public SoundOutput
{
public:
    explicit RecordingOutput(PlayedLog &log) : m_log(log) { }
    void play(const QByteArray &samples, const PcmFormat &format) override
    {
        m_log.samples.append(samples);
        m_log.formats.append(format);
    }

private:
    PlayedLog &m_log;
};

// The samples of a WAV resource: the body of its "data" chunk, without the byte that pads an odd
// size.
QByteArray samplesOf(const QByteArray &wav)
{
    const qsizetype at = wav.indexOf("data");
    return at < 0 ? QByteArray()
                  : wav.mid(at + 8, qFromLittleEndian<quint32>(wav.constData() + at + 4));
}

QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A WAV file with the given format tag and chunks after "WAVE".
QByteArray wav(
    quint16 format, quint32 bytesPerSecond, const QByteArray &data, const QByteArray &before = {})
{
    auto le = [](quint32 v, int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
        return b;
    };
    QByteArray fmt = "fmt " + le(16, 4) + le(format, 2) + le(1, 2) + le(bytesPerSecond, 4)
        + le(bytesPerSecond, 4) + le(1, 2) + le(8, 2);
    QByteArray body = "WAVE" + before + fmt + "data" + le(quint32(data.size()), 4) + data;
    return "RIFF" + le(quint32(body.size()), 4) + body;
}
} // namespace

Q_DECLARE_METATYPE(Script)
Q_DECLARE_METATYPE(PcmFormat)

class SoundTest : public QObject
{
    Q_OBJECT

    qint64 m_now = 0;
    QList<QPair<QString, bool>> m_heard;

private slots:
    void init()
    {
        m_now = 1'000'000;
        m_heard.clear();
        SetSoundClock([this] { return m_now; });
        SetSoundObserver([this](const QString &cue, bool started) {
            m_heard.append({cue, started});
        });
    }

    void cleanup()
    {
        SetSoundObserver(nullptr);
        SetSoundClock(nullptr);
        SetSoundOutput(nullptr);
    }

    // The channel's rule for a sequence of requests.
    void channelRule_data()
    {
        QTest::addColumn<Script>("script");
        QTest::newRow("a plain cue cuts off the playing one and starts its own length")
            << Script {{0, 990, Plain, true}, {100, 990, Plain, true}, {1000, 500, NoStop, false},
                   {1090, 500, NoStop, true}};
        QTest::newRow("no-stop cue while one plays is skipped up to the last millisecond")
            << Script {{0, 990, Plain, true}, {500, 500, NoStop, false}, {989, 500, NoStop, false}};
        QTest::newRow("no-stop cue plays once the length has run out")
            << Script {{0, 990, Plain, true}, {990, 500, NoStop, true}, {1200, 500, NoStop, false},
                   {1490, 500, NoStop, true}};
        QTest::newRow("no-stop cue on a silent channel plays")
            << Script {{0, 500, NoStop, true}, {10, 500, NoStop, false}};
        QTest::newRow("a plain cue cuts off a no-stop cue") << Script {{0, 500, NoStop, true},
            {10, 990, Plain, true}, {600, 500, NoStop, false}, {1000, 500, NoStop, true}};
        QTest::newRow("a skipped cue does not lengthen the playing one")
            << Script {{0, 990, Plain, true}, {500, 1400, NoStop, false}, {990, 500, NoStop, true}};
    }

    void channelRule()
    {
        QFETCH(Script, script);
        qint64 now = 0;
        SoundChannel channel([&now] { return now; });
        QVERIFY(!channel.isPlaying());
        for (const Request &r : script) {
            now = r.at;
            QCOMPARE(channel.request(r.length, r.flags), r.starts);
            QVERIFY(channel.isPlaying());
        }
    }

    // PlaySound keeps each cue busy for the length of its own WAV.
    void cueLengthsComeFromTheSounds_data()
    {
        QTest::addColumn<QString>("cue");
        QTest::addColumn<qint64>("lengthMs");
        QTest::newRow("landing") << "SND_DOWN" << qint64(500);
        QTest::newRow("rows cleared") << "SND_LINE" << qint64(990);
        QTest::newRow("high score") << "SND_SCORE" << qint64(1400);
    }

    void cueLengthsComeFromTheSounds()
    {
        QFETCH(QString, cue);
        QFETCH(qint64, lengthMs);
        QVERIFY(PlaySound(cue.toLatin1().constData(), Plain));
        m_now += lengthMs - 1;
        QVERIFY(!PlaySound("SND_DOWN", NoStop));
        m_now += 1;
        QVERIFY(PlaySound("SND_DOWN", NoStop));
        const QList<QPair<QString, bool>> expected = {
            {cue, true}, {QStringLiteral("SND_DOWN"), false}, {QStringLiteral("SND_DOWN"), true}};
        QCOMPARE(m_heard, expected);
    }

    // A cue that is not among the sounds plays nothing and leaves the playing cue alone.
    void unknownCuePlaysNothing_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<unsigned>("flags");
        QTest::newRow("unknown name") << QByteArray("SND_BOOM") << Plain;
        QTest::newRow("unknown name, no-stop") << QByteArray("SND_BOOM") << NoStop;
        QTest::newRow("name in other case") << QByteArray("snd_line") << Plain;
        QTest::newRow("empty name") << QByteArray("") << Plain;
    }

    void unknownCuePlaysNothing()
    {
        QFETCH(QByteArray, name);
        QFETCH(unsigned, flags);
        QVERIFY(!PlaySound(name.constData(), flags));
        QVERIFY(PlaySound("SND_LINE", Plain));
        m_now += 100;
        QVERIFY(!PlaySound(name.constData(), flags));
        m_now += 400;
        QVERIFY(!PlaySound("SND_DOWN", NoStop)); // the line cue still plays
        QCOMPARE(m_heard.first(), qMakePair(QString::fromLatin1(name), false));
        QCOMPARE(m_heard.at(2), qMakePair(QString::fromLatin1(name), false));
    }

    void nullNamePlaysNothing()
    {
        QVERIFY(!PlaySound(nullptr, Plain));
        QCOMPARE(m_heard, (QList<QPair<QString, bool>> {{QString(), false}}));
    }

    void removedObserverHearsNothing()
    {
        SetSoundObserver(nullptr);
        QVERIFY(PlaySound("SND_SCORE", Plain));
        QVERIFY(m_heard.isEmpty());
    }

    // Every cue that starts goes to the output from its first sample, in the WAV's own format;
    // a skipped or unknown cue never reaches it.
    void startedCuesReachTheOutput()
    {
        PlayedLog played;
        SetSoundOutput(std::make_unique<RecordingOutput>(played));
        QVERIFY(PlaySound("SND_DOWN", NoStop));
        m_now += 100;
        QVERIFY(!PlaySound("SND_DOWN", NoStop));
        QVERIFY(!PlaySound("SND_BOOM", Plain));
        QVERIFY(PlaySound("SND_LINE", Plain)); // cuts the landing cue off
        QVERIFY(PlaySound("SND_LINE", Plain)); // and itself, from the start again
        m_now += 1400;
        QVERIFY(PlaySound("SND_SCORE", NoStop));
        const QByteArray down = samplesOf(resource(":/sounds/SND_DOWN.wav"));
        const QByteArray line = samplesOf(resource(":/sounds/SND_LINE.wav"));
        const QByteArray score = samplesOf(resource(":/sounds/SND_SCORE.wav"));
        QCOMPARE(down.size(), 11025);
        QCOMPARE(played.samples, (QList<QByteArray> {down, line, line, score}));
        for (const PcmFormat &format : played.formats) {
            QCOMPARE(format.sampleRate, 22050);
            QCOMPARE(format.channels, 1);
            QCOMPARE(format.bitsPerSample, 8);
        }
    }

    // The real sound module, preloaded twice and then playing every cue, neither fails nor
    // blocks, whether or not a sound server answers; without the module the channel still works.
    // The names it gives the sound server are not left in the environment, where programs the
    // game starts would inherit them.
    void playsWithTheModuleOrWithout_data()
    {
        QTest::addColumn<QString>("module");
        QTest::newRow("sound module") << QStringLiteral(STAKKO_SOUND_MODULE);
        QTest::newRow("no module there") << QStringLiteral("/nonexistent/libstakko_sound.so");
        QTest::newRow("not a module") << QStringLiteral(":/sounds/SND_DOWN.wav");
    }

    void playsWithTheModuleOrWithout()
    {
        QFETCH(QString, module);
        const auto soundServerNames = [] {
            return QProcessEnvironment::systemEnvironment().keys().filter(
                QRegularExpression(QStringLiteral("^PULSE_PROP")));
        };
        const QStringList namesBefore = soundServerNames();
        SetSoundModule(module);
        QElapsedTimer elapsed;
        elapsed.start();
        PreloadSounds();
        PreloadSounds();
        for (const char *cue : {"SND_DOWN", "SND_LINE", "SND_SCORE", "SND_LINE"}) {
            QVERIFY(PlaySound(cue, Plain));
            QCoreApplication::processEvents();
        }
        QVERIFY(!PlaySound("SND_DOWN", NoStop));
        QVERIFY2(elapsed.elapsed() < 2000, "the sound system kept the game waiting");
        QCOMPARE(soundServerNames(), namesBefore);
        SetSoundModule(QString());
    }

    void wavDuration_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("landing cue") << resource(":/sounds/SND_DOWN.wav") << qint64(500);
        QTest::newRow("line cue") << resource(":/sounds/SND_LINE.wav") << qint64(990);
        QTest::newRow("score cue") << resource(":/sounds/SND_SCORE.wav") << qint64(1400);
        QTest::newRow("rounded to the nearest ms") << wav(1, 2000, QByteArray(3, 'x')) << qint64(2);
        QTest::newRow("other chunk before the format") << wav(1, 100, QByteArray(25, 'x'),
            "LIST" + QByteArray("\x03\0\0\0abc\0", 8)) << qint64(250);
        QTest::newRow("data cut short counts what is there")
            << wav(1, 100, QByteArray(50, 'x')).chopped(20) << qint64(300);
        QTest::newRow("not PCM") << wav(3, 100, QByteArray(50, 'x')) << qint64(-1);
        QTest::newRow("no rate") << wav(1, 0, QByteArray(50, 'x')) << qint64(-1);
        QTest::newRow("not a WAV") << QByteArray("RIFX....WAVEfmt ") << qint64(-1);
        QTest::newRow("empty") << QByteArray() << qint64(-1);
        QTest::newRow("no data chunk") << wav(1, 100, {}).left(36) << qint64(-1);
    }

    void wavDuration()
    {
        QFETCH(QByteArray, data);
        QFETCH(qint64, ms);
        QCOMPARE(WavDurationMs(data), ms);
    }
};

STAKKO_TEST(SoundTest)
#include "tst_sound.moc"
