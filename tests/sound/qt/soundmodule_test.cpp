// SPDX-License-Identifier: GPL-3.0-or-later
// The player where its own module is not the one it may load: a module of
// another version in its plugin folder (refused by its interface id before
// it is loaded), or none there while modules of the right id lie in the
// current folder, HOME, LD_LIBRARY_PATH and QT_PLUGIN_PATH (never looked
// at). Each such module ends the process the moment it is loaded. The
// player stays silent and says so once.
#include "sound/qt/soundplayer.h"

#include <QSignalSpy>
#include <QTest>

class SoundModuleTest : public QObject {
    Q_OBJECT
private slots:
    void noModuleButItsOwnIsLoaded()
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
        QCOMPARE(told.at(0).at(0).toString(),
                 QStringLiteral("音を出せません。音を出す部品がないか、この版のものではありません。"));
    }
};

QTEST_GUILESS_MAIN(SoundModuleTest)
#include "soundmodule_test.moc"
