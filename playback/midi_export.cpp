/*
 * Exports the current chant, or every loaded chant, to a MIDI file the user picks. It checks there
 * is something to export, suggests a folder and file name, builds the bytes with exportMidi, saves
 * them, and lists what the format could not hold. The folder chosen is written back through
 * lastFolder before the save, so it is kept even when the save then fails.
 */
#include "playback/midi_export.h"

#include "files/file_names.h"
#include "files/file_saver.h"
#include "model/app_paths.h"
#include "model/prompter.h"
#include "playback/midi_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace chant {

namespace {

struct MidiExportTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::MidiExport)
};

}  // namespace

bool exportMidiFile(bool allChants, const ChantStore& store, const PlaybackSettings& settings,
                    Prompter& prompter, const AppPaths& paths, QString& lastFolder) {
    const Chant* current = store.current();
    // When allChants is set, only an empty store stops the export; otherwise only a missing
    // current chant does.
    if (allChants ? store.chantCount() == 0 : current == nullptr) {
        prompter.message(MidiExportTexts::tr("No chant to export"), Buttons::Ok);
        return false;
    }
    const QString folder = lastFolder.isEmpty() ? paths.documentsPath : lastFolder;
    const QString suggested =
        (allChants ? fileNameOf(QFileInfo(paths.chantFilePath).completeBaseName(),
                                QStringLiteral("chants"))
                   : fileNameOf(current->shortName, QStringLiteral("chant"))) +
        QStringLiteral(".mid");
    const std::optional<QString> chosen = prompter.chooseFile(
        {FileRequest::Purpose::Save, MidiExportTexts::tr("Export MIDI"), folder,
         MidiExportTexts::tr("MIDI files (*.mid *.midi);;Any files (*)"),
         QDir(folder).filePath(suggested)});
    // A cancelled dialog and an empty name both end here, with nothing written and lastFolder
    // unchanged.
    if (!chosen || chosen->isEmpty())
        return false;
    const QString path = *chosen;
    lastFolder = QFileInfo(path).absolutePath();

    std::vector<MidiChant> chants;
    if (allChants) {
        for (int c = 1; c <= store.chantCount(); ++c)
            chants.push_back({c, &store.chant(c)});
    } else {
        // The single chant keeps its number in the store, so its warnings name it the same way a
        // whole-collection export would.
        chants.push_back({store.currentChant, current});
    }
    const QString title = allChants ? QFileInfo(path).completeBaseName() : current->fullName;
    const MidiExport midi = exportMidi(chants, title, settings);
    QString error;
    if (!saveFile(path, midi.bytes, &error)) {
        prompter.message(error, Buttons::Ok);
        return false;
    }
    if (!midi.warnings.isEmpty()) {
        std::vector<ListedMessage> listed;
        for (const QString& warning : midi.warnings)
            listed.push_back({warning, QFileInfo(path).fileName()});
        // Each warning is listed against the file's name, and the count passed is the number of
        // warnings.
        prompter.messageList(MidiExportTexts::tr("%1 was written; it could not hold everything:")
                                 .arg(QDir::toNativeSeparators(path)),
                             listed, static_cast<qint64>(listed.size()));
    }
    return true;
}

}  // namespace chant
