// SPDX-License-Identifier: GPL-3.0-or-later
// The player with no sound server: every call returns at once, nothing
// plays, nothing is printed, and it stays usable for the next play.
#include "sound/qt/soundplayer.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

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

// Half a second of a tone gliding up an octave, swept from left to right.
Score glide()
{
    Score score;
    score.seconds = 0.5;
    score.tones.push_back({0, 0.5, 440, 880, -1, 1, 1, Timbre::Above});
    score.cues.push_back({0.25, 0, Cue::Vertex});
    return score;
}

}  // namespace

class SoundPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testOutput = qInstallMessageHandler(capture); }
    void init() { printed().clear(); }

    void playsNothingWithoutAServer()
    {
        SoundPlayer player;
        QVERIFY(!player.isPlaying());
        for (int i = 0; i < 3; ++i) {
            player.play(glide());
            QVERIFY(!player.isPlaying());
        }
        player.stop();
        player.play(Score{});
        QCoreApplication::processEvents();
        QVERIFY(!player.isPlaying());
        QVERIFY2(printed().isEmpty(), qPrintable(printed().join(QLatin1Char('\n'))));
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
};

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "soundplayer_test.moc"
