// The playback's toolbar: Play and Stop, the tempo (beats a minute), the transposition
// (semitones) and whether b and i are sung flat. The settings are remembered (QSettings,
// in the file given) from one run of the program to the next.
#pragma once

#include "playback/playback_settings.h"

#include <QString>
#include <QToolBar>

class QAction;
class QCheckBox;
class QSpinBox;

namespace chant {

class PlaybackToolBar : public QToolBar {
    Q_OBJECT
public:
    // `settingsFile`: the settings file to remember the values in; "" for the user's
    // settings of the program.
    PlaybackToolBar(QAction* play, QAction* stop, const QString& settingsFile,
                    QWidget* parent = nullptr);

    PlaybackSettings settings() const;

    QSpinBox* tempoBox() const { return tempo_; }
    QSpinBox* transposeBox() const { return transpose_; }
    QCheckBox* flatBox() const { return flat_; }

signals:
    void settingsChanged();

private:
    void remember();

    QString settingsFile_;
    QSpinBox* tempo_ = nullptr;
    QSpinBox* transpose_ = nullptr;
    QCheckBox* flat_ = nullptr;
};

}  // namespace chant
