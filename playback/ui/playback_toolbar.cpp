/*
 * Builds the playback toolbar from the Play and Stop actions it is given, followed by a tempo spin
 * box, a transposition spin box and a B-flat check box, each named from object_names.h. Their
 * first values are read from QSettings, from the given INI file or from the program's user
 * settings when the name is empty. Every later change writes all three values back and emits
 * settingsChanged. settings() reads the current values straight from the widgets.
 */
#include "playback/ui/playback_toolbar.h"

#include "playback/ui/object_names.h"

#include <QCheckBox>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>

#include <memory>

namespace chant {

namespace {

// A new QSettings is made for each read and each write, so the returned pointer's end in the
// caller's scope closes it.
std::unique_ptr<QSettings> openSettings(const QString& file) {
    return file.isEmpty() ? std::make_unique<QSettings>()
                          : std::make_unique<QSettings>(file, QSettings::IniFormat);
}

const QString kTempoKey = QStringLiteral("playback/tempo");
const QString kTransposeKey = QStringLiteral("playback/transpose");
const QString kFlatKey = QStringLiteral("playback/flatB");

}  // namespace

PlaybackToolBar::PlaybackToolBar(QAction* play, QAction* stop, const QString& settingsFile,
                                 QWidget* parent)
    : QToolBar(tr("Playback"), parent), settingsFile_(settingsFile) {
    setObjectName(QLatin1String(objectname::playback::kToolBar));
    addAction(play);
    addAction(stop);
    addSeparator();

    PlaybackSettings remembered;
    {
        const auto stored = openSettings(settingsFile_);
        // A missing key gives the default: kDefaultTempo, no transposition and no flat. A stored
        // text that is no number reads as 0 through toInt.
        remembered.tempo = stored->value(kTempoKey, PlaybackSettings::kDefaultTempo).toInt();
        remembered.transpose = stored->value(kTransposeKey, 0).toInt();
        remembered.flatB = stored->value(kFlatKey, false).toBool();
        // The values from the file pass through bounded() before they set the widgets.
        remembered = remembered.bounded();
    }

    auto* tempoLabel = new QLabel(tr("Tempo:"), this);
    tempo_ = new QSpinBox(this);
    tempo_->setObjectName(QLatin1String(objectname::playback::kTempo));
    tempo_->setRange(PlaybackSettings::kMinTempo, PlaybackSettings::kMaxTempo);
    tempo_->setSingleStep(5);
    tempo_->setSuffix(tr(" a minute"));
    tempo_->setToolTip(tr("Normal notes (beats) a minute"));
    tempo_->setValue(remembered.tempo);
    tempoLabel->setBuddy(tempo_);
    addWidget(tempoLabel);
    addWidget(tempo_);

    auto* transposeLabel = new QLabel(tr("Transpose:"), this);
    transpose_ = new QSpinBox(this);
    transpose_->setObjectName(QLatin1String(objectname::playback::kTranspose));
    transpose_->setRange(-PlaybackSettings::kMaxTranspose, PlaybackSettings::kMaxTranspose);
    transpose_->setSuffix(tr(" semitones"));
    transpose_->setToolTip(tr("Semitones up or down from the letters' pitches (a = 220 Hz)"));
    transpose_->setValue(remembered.transpose);
    transposeLabel->setBuddy(transpose_);
    addWidget(transposeLabel);
    addWidget(transpose_);

    flat_ = new QCheckBox(tr("B flat"), this);
    flat_->setObjectName(QLatin1String(objectname::playback::kFlatB));
    flat_->setToolTip(tr("Sing every b and i of the chant as B flat"));
    flat_->setChecked(remembered.flatB);
    addWidget(flat_);

    // These are connected only after the first values are set, so setting those values writes
    // nothing back. Each later change writes all three values, not only the one that changed.
    connect(tempo_, &QSpinBox::valueChanged, this, &PlaybackToolBar::remember);
    connect(transpose_, &QSpinBox::valueChanged, this, &PlaybackToolBar::remember);
    connect(flat_, &QCheckBox::toggled, this, &PlaybackToolBar::remember);
}

// The values do not pass through bounded() here; the spin boxes' ranges keep the tempo and the
// transposition within their limits.
PlaybackSettings PlaybackToolBar::settings() const {
    PlaybackSettings s;
    s.tempo = tempo_->value();
    s.transpose = transpose_->value();
    s.flatB = flat_->isChecked();
    return s;
}

void PlaybackToolBar::remember() {
    const PlaybackSettings s = settings();
    const auto stored = openSettings(settingsFile_);
    stored->setValue(kTempoKey, s.tempo);
    stored->setValue(kTransposeKey, s.transpose);
    stored->setValue(kFlatKey, s.flatB);
    emit settingsChanged();
}

}  // namespace chant
