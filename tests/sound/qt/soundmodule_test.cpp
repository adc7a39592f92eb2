// SPDX-License-Identifier: GPL-3.0-or-later
// A module of another version where the player looks for its own: refused
// by its interface id before it is loaded (the module aborts the process
// the moment it is loaded), and the player stays silent and says so once.
#include "sound/qt/soundplayer.h"

#include <QSignalSpy>
#include <QTest>

class SoundModuleTest : public QObject {
    Q_OBJECT
private slots:
    void aModuleOfAnotherVersionIsRefused()
    {
        SoundPlayer player;
        QSignalSpy told(&player, &SoundPlayer::unavailable);
        Score score;
        score.seconds = 0.5;
        score.tones.push_back({0, 0.5, 440, 880, -1, 1, 1, Timbre::Above});
        for (int i = 0; i < 2; ++i) {
            player.play(score);
            QVERIFY(!player.isPlaying());
        }
        QCOMPARE(told.count(), 1);
        QVERIFY(told.at(0).at(0).toString().startsWith(QStringLiteral("音を出せません。")));
    }
};

QTEST_GUILESS_MAIN(SoundModuleTest)
#include "soundmodule_test.moc"
