// SPDX-License-Identifier: GPL-3.0-or-later
// The player and its real module with no sound server: every call returns
// at once, nothing plays, nothing is printed (neither through Qt nor by the
// sound library on standard error), the student is told once why nothing
// sounds, and the player stays usable for the next play. A play whose
// memory cannot be had is told as well, never an abort.
#include "sound/qt/soundplayer.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryFile>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace {

QStringList& printed()
{
    static QStringList messages;
    return messages;
}

QtMessageHandler testOutput = nullptr;

void capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    printed() << QStringLiteral("%1: %2").arg(context.category, message);
    testOutput(type, context, message);
}

// Standard error, caught in a file for the life of the object: what the
// sound library writes there itself.
class CaughtStandardError {
public:
    CaughtStandardError() : saved_(dup(STDERR_FILENO))
    {
        file_.open();
        std::fflush(stderr);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~CaughtStandardError() { restore(); }
    QString text()
    {
        restore();
        file_.seek(0);
        return QString::fromUtf8(file_.readAll());
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_;
};

// Half a second of a tone gliding up an octave, swept from left to right.
Score glide(double seconds = 0.5)
{
    Score score;
    score.seconds = seconds;
    score.tones.push_back({0, seconds, 440, 880, -1, 1, 1, Timbre::Above});
    score.cues.push_back({seconds / 2, 0, Cue::Vertex});
    return score;
}

// How much address space the process has mapped now, in bytes.
rlim_t mappedBytes()
{
    std::FILE* status = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (status) {
        if (std::fscanf(status, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(status);
    }
    return rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
}

constexpr auto NoDevice = u"音を出せません。音を出す装置が見つかりません。";
constexpr int Patience = 5000;  // ms for the output to find there is no server

}  // namespace

class SoundPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testOutput = qInstallMessageHandler(capture); }
    void init() { printed().clear(); }

    // H pressed three times, then once more after a stop: each play is on
    // its way at once and ends by itself; the reason is told once.
    void toldOnceThatNothingCanSound()
    {
        CaughtStandardError standardError;
        SoundPlayer player;
        QSignalSpy told(&player, &SoundPlayer::unavailable);
        QVERIFY(!player.isPlaying());
        for (int i = 0; i < 3; ++i) {
            player.play(glide());
            QVERIFY(player.isPlaying());
            QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), Patience);
        }
        player.stop();
        player.play(Score{});
        QCoreApplication::processEvents();
        QVERIFY(!player.isPlaying());
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).toString(), QString::fromUtf16(NoDevice));
        QVERIFY2(printed().isEmpty(), qPrintable(printed().join(QLatin1Char('\n'))));
        const QString error = standardError.text();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // A play stopped at once, before the output got to it, and a new play
    // in its place: nothing is left playing, the player is not stuck.
    void aPlayStoppedOrReplacedAtOnce()
    {
        SoundPlayer player;
        player.play(glide());
        player.stop();
        QVERIFY(!player.isPlaying());
        player.play(glide());
        player.play(glide());
        QVERIFY(player.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), Patience);
    }

    // Stopping before anything played, and twice, is harmless.
    void stopsWhatNeverStarted()
    {
        SoundPlayer player;
        player.stop();
        player.stop();
        QVERIFY(!player.isPlaying());
        QVERIFY(printed().isEmpty());
    }

    // A play of half an hour under an address space a little larger than
    // what the process holds: its samples cannot be had; the player says
    // so and plays on afterwards, when there is room again.
    void aPlayWithoutMemoryIsToldNotAnAbort()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer's allocator ends the process where memory runs out, "
              "where the C++ library throws std::bad_alloc");
#endif
        SoundPlayer player;
        QSignalSpy told(&player, &SoundPlayer::unavailable);
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_AS, &before), 0);
        const rlimit tight{mappedBytes() + (64u << 20), before.rlim_max};
        QCOMPARE(setrlimit(RLIMIT_AS, &tight), 0);
        player.play(glide(1800));
        QCOMPARE(setrlimit(RLIMIT_AS, &before), 0);
        QVERIFY(!player.isPlaying());
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).toString(),
                 QString::fromUtf16(u"音を出せません。音を作るためのメモリが足りません。"));
        player.play(glide());
        QVERIFY(player.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), Patience);
    }
};

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "soundplayer_test.moc"
