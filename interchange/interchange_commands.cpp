/*
 * Carries out the export and import commands. Each command asks for a file through chooseFile,
 * which starts in `settings.lastFolder` and then remembers the folder chosen. It then reads or
 * writes that file and gathers what the format could not hold into one message list. exportChants
 * works out from the format whether the whole store or only the current chant goes out, builds the
 * bytes with that format's writer or renderer, saves them all or nothing, and only then shows
 * warnings. The two imports load the table beside the catalogue, read the file, append to the
 * store, make the first new chant current and reset the syllable window. A failure before
 * appending leaves the store as it was.
 */
#include "interchange/interchange_commands.h"

#include "catalogue/neume_catalogue.h"
#include "interchange/gabc_reader.h"
#include "interchange/gabc_writer.h"
#include "interchange/mei_reader.h"
#include "interchange/mei_table.h"
#include "interchange/volpiano_writer.h"
#include "interchange/cantus_csv_writer.h"
#include "interchange/mei_writer.h"
#include "interchange/nabc_table.h"
#include "files/file_names.h"
#include "files/file_saver.h"
#include "model/app_paths.h"
#include "model/prompter.h"
#include "render/qt/chant_pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace chant {

namespace {

// The dialogs' captions and filters and the messages, translated for the windows.
struct InterchangeTexts {
    // Gives the struct a static tr() under one translation context, shared by every caption,
    // filter and message in this file.
    Q_DECLARE_TR_FUNCTIONS(chant::Interchange)
};

QString gabcFilter() { return InterchangeTexts::tr("GABC scores (*.gabc);;Any files (*)"); }

// Gives the extension added to the suggested file name; exportTitle also shows it in upper case,
// so "gabc" becomes "Export GABC".
QString extensionOf(ExportFormat format) {
    switch (format) {
    case ExportFormat::Gabc: return QStringLiteral("gabc");
    case ExportFormat::MeiAll:
    case ExportFormat::MeiCurrent: return QStringLiteral("mei");
    case ExportFormat::PdfNeumes:
    case ExportFormat::PdfNotes: return QStringLiteral("pdf");
    case ExportFormat::SvgNeumes:
    case ExportFormat::SvgNotes: return QStringLiteral("svg");
    case ExportFormat::PngNeumes:
    case ExportFormat::PngNotes: return QStringLiteral("png");
    case ExportFormat::Volpiano:
    case ExportFormat::VolpianoContour: return QStringLiteral("txt");
    case ExportFormat::CantusCsv: return QStringLiteral("csv");
    }
    // Reached only by a value outside the enumerators listed in the switch.
    return QString();
}

// Asks for a file with settings of its own, apart from the chant files' dialog. The chosen
// folder is remembered.
bool chooseFile(Prompter& prompter, bool save, const QString& title, const QString& filter,
                const QString& suggestedName, const AppPaths& paths,
                InterchangeSettings& settings, QString& chosen) {
    // On first use `lastFolder` is empty, so the dialog opens in the documents folder.
    const QString folder = settings.lastFolder.isEmpty() ? paths.documentsPath : settings.lastFolder;
    const std::optional<QString> file = prompter.chooseFile(
        {save ? FileRequest::Purpose::Save : FileRequest::Purpose::Open, title, folder, filter,
         suggestedName.isEmpty() ? QString() : QDir(folder).filePath(suggestedName)});
    // Both a cancelled dialog (no value) and an empty answer count as no file chosen.
    if (!file || file->isEmpty())
        return false;
    chosen = *file;
    // Saves and opens share this folder, so an import starts where the last export went.
    settings.lastFolder = QFileInfo(chosen).absolutePath();
    return true;
}

// What an export could not hold, in one list; each warning names the file written.
void showWarnings(Prompter& prompter, const QString& path, const QStringList& warnings) {
    if (warnings.isEmpty())
        return;
    // Each entry shows only the file name, while the caption gives the full native path.
    const QString place = QFileInfo(path).fileName();
    std::vector<ListedMessage> listed;
    listed.reserve(static_cast<size_t>(warnings.size()));
    for (const QString& warning : warnings)
        listed.push_back({warning, place});
    prompter.messageList(InterchangeTexts::tr("%1 was written; it could not hold everything:")
                             .arg(QDir::toNativeSeparators(path)),
                         listed, static_cast<qint64>(listed.size()));
}

// What an import left out, in one list, each with its line of the score; `table` is the
// NABC table's path when there was none to read the glyphs with.
void showImportWarnings(Prompter& prompter, const QString& path, const ReaderMessages& warnings,
                        const QString& missingTable, const QString& tablePath,
                        const QStringList& tableProblems) {
    // No list at all when the reader kept nothing, a table was found and it named no unknown
    // types.
    if (warnings.isEmpty() && missingTable.isEmpty() && tableProblems.isEmpty())
        return;
    std::vector<ListedMessage> listed;
    // Room for the kept warnings plus the one missing-table entry; table problems may grow the
    // vector further.
    listed.reserve(warnings.kept().size() + 1);
    if (!missingTable.isEmpty())
        listed.push_back(
            {InterchangeTexts::tr("no NABC table beside the catalogue: NABC glyphs cannot "
                                  "be read"),
             QDir::toNativeSeparators(missingTable)});
    // The table's lines that name types the catalogue lacks ("line N: ...").
    for (const QString& problem : tableProblems) {
        const qsizetype colon = problem.indexOf(QLatin1String(": "));
        listed.push_back(
            {problem.mid(colon + 2), InterchangeTexts::tr("%1, %2").arg(
                                         QFileInfo(tablePath).fileName(), problem.left(colon))});
    }
    const QString fileName = QFileInfo(path).fileName();
    for (const ReaderMessage& warning : warnings.kept())
        listed.push_back(
            {warning.text, InterchangeTexts::tr("%1, line %2").arg(fileName).arg(warning.line)});
    prompter.messageList(
        InterchangeTexts::tr("%1 was imported; what the chant could not take:")
            .arg(QDir::toNativeSeparators(path)),
        listed, warnings.count() + (missingTable.isEmpty() ? 0 : 1) + tableProblems.size());
}

// Saves `bytes` as `path`, all or nothing; false after telling the user why not.
bool save(Prompter& prompter, const QString& path, const QByteArray& bytes) {
    QString error;
    // saveFile fills `error` on failure; the user sees that text in one box.
    if (saveFile(path, bytes, &error))
        return true;
    prompter.message(error, Buttons::Ok);
    return false;
}

}  // namespace

QString exportFilter(ExportFormat format) {
    switch (format) {
    case ExportFormat::Gabc: return gabcFilter();
    case ExportFormat::MeiAll:
    case ExportFormat::MeiCurrent: return InterchangeTexts::tr("MEI files (*.mei);;Any files (*)");
    case ExportFormat::PdfNeumes:
    // Both PDF formats use the shared PDF filter.
    case ExportFormat::PdfNotes: return pdfFileFilter();
    case ExportFormat::SvgNeumes:
    case ExportFormat::SvgNotes: return InterchangeTexts::tr("SVG pictures (*.svg);;Any files (*)");
    case ExportFormat::PngNeumes:
    case ExportFormat::PngNotes: return InterchangeTexts::tr("PNG images (*.png);;Any files (*)");
    case ExportFormat::Volpiano:
    case ExportFormat::VolpianoContour:
        return InterchangeTexts::tr("Text files (*.txt);;Any files (*)");
    case ExportFormat::CantusCsv: return InterchangeTexts::tr("CSV files (*.csv);;Any files (*)");
    }
    return QString();
}

// Volpiano, contour and CSV get their own captions. The rest use the upper-case extension, so both
// MEI formats read "Export MEI" and both PDF formats read "Export PDF".
QString exportTitle(ExportFormat format) {
    if (format == ExportFormat::Volpiano)
        return InterchangeTexts::tr("Export Volpiano");
    if (format == ExportFormat::VolpianoContour)
        return InterchangeTexts::tr("Export Contour");
    if (format == ExportFormat::CantusCsv)
        return InterchangeTexts::tr("Export Cantus CSV");
    return InterchangeTexts::tr("Export %1").arg(extensionOf(format).toUpper());
}

bool exportChants(ExportFormat format, const ChantStore& store, const NeumeCatalogue& catalogue,
                  Prompter& prompter, const AppPaths& paths, InterchangeSettings& settings) {
    // These formats cover every loaded chant, so they need a non-empty store rather than a current
    // chant.
    const bool all = format == ExportFormat::MeiAll || format == ExportFormat::Volpiano ||
                     format == ExportFormat::VolpianoContour || format == ExportFormat::CantusCsv;
    const Chant* chant = store.current();
    if (all ? store.chantCount() == 0 : chant == nullptr) {
        prompter.message(InterchangeTexts::tr("No chant to export"), Buttons::Ok);
        return false;
    }
    // For the all-chant formats the base name comes from the chant file opened last; otherwise it
    // comes from the current chant's short name. Each is passed to fileNameOf with a fallback
    // word, and the format's extension is appended after a dot.
    const QString suggested =
        (all ? fileNameOf(QFileInfo(paths.chantFilePath).completeBaseName(), QStringLiteral("chants"))
             : fileNameOf(chant->shortName, QStringLiteral("chant"))) +
        QLatin1Char('.') + extensionOf(format);
    QString path;
    if (!chooseFile(prompter, true, exportTitle(format), exportFilter(format), suggested, paths,
                    settings, path))
        return false;

    QStringList warnings;
    QByteArray bytes;
    switch (format) {
    case ExportFormat::Gabc: {
        NabcTable table;
        ReadError tableError;
        // A missing table still loads, as an empty one; only a table that cannot be read stops the
        // export. That happens after the dialog but before anything is written.
        if (!loadNabcTableFor(settings.cataloguePath, table, nullptr, &tableError)) {
            prompter.message(tableError.toString(), Buttons::Ok);
            return false;
        }
        // The table's path goes along so a warning about a missing glyph can name the file where
        // it should be.
        GabcExport gabc =
            exportGabc(*chant, catalogue, table,
                       QDir::toNativeSeparators(nabcTablePathFor(settings.cataloguePath)));
        warnings = std::move(gabc.warnings);
        bytes = std::move(gabc.text);
        break;
    }
    case ExportFormat::MeiAll:
    case ExportFormat::MeiCurrent: {
        std::vector<MeiChant> chants;
        if (all) {
            // MEI chants carry their 1-based number in the store; MeiCurrent uses the current
            // chant's number.
            for (int c = 1; c <= store.chantCount(); ++c)
                chants.push_back({c, &store.chant(c)});
        } else {
            chants.push_back({store.currentChant, chant});
        }
        // A file of all chants is titled by the chosen file's base name, a single chant by its
        // full name.
        const QString title = all ? QFileInfo(path).completeBaseName() : chant->fullName;
        MeiTable table;
        ReadError tableError;
        if (!loadMeiTableFor(settings.cataloguePath, table, nullptr, &tableError)) {
            prompter.message(tableError.toString(), Buttons::Ok);
            return false;
        }
        MeiExport mei =
            exportMei(chants, catalogue, table, title, QFileInfo(path).absolutePath());
        warnings = std::move(mei.warnings);
        bytes = std::move(mei.text);
        break;
    }
    case ExportFormat::Volpiano:
    case ExportFormat::VolpianoContour: {
        // Volpiano and CSV take every chant in store order, whichever chant is current.
        std::vector<const Chant*> chants;
        for (const Chant& c : store.chants)
            chants.push_back(&c);
        VolpianoExport lines = format == ExportFormat::Volpiano ? exportVolpiano(chants)
                                                                : exportContour(chants);
        warnings = std::move(lines.warnings);
        bytes = std::move(lines.text);
        break;
    }
    case ExportFormat::CantusCsv: {
        std::vector<const Chant*> chants;
        for (const Chant& c : store.chants)
            chants.push_back(&c);
        CantusCsvExport rows = exportCantusCsv(chants);
        warnings = std::move(rows.warnings);
        bytes = std::move(rows.text);
        break;
    }
    case ExportFormat::PdfNeumes:
    case ExportFormat::PdfNotes: {
        // Printed as Print prints, into memory.
        QBuffer buffer(&bytes);
        // No print function, or one that printed nothing, ends the command without a message here
        // and without writing a file.
        if (!settings.printPdf || !settings.printPdf(buffer, format == ExportFormat::PdfNotes))
            return false;
        break;
    }
    case ExportFormat::SvgNeumes:
    case ExportFormat::SvgNotes: {
        const bool notes = format == ExportFormat::SvgNotes;
        // The picture is made at the size of the display window it copies: the notes window for
        // notes, the neume window for neumes.
        bytes = chantSvg(*chant, catalogue, notes,
                         notes ? settings.notesWindowTwips : settings.neumeWindowTwips);
        break;
    }
    case ExportFormat::PngNeumes:
    case ExportFormat::PngNotes: {
        const bool notes = format == ExportFormat::PngNotes;
        bytes = chantPng(*chant, catalogue, notes,
                         notes ? settings.notesWindowTwips : settings.neumeWindowTwips);
        // An empty result means no PNG image was made, and nothing is saved. SVG has no such
        // check.
        if (bytes.isEmpty()) {
            prompter.message(
                InterchangeTexts::tr("%1: cannot be written: the PNG image could not be "
                                     "made")
                    .arg(path),
                Buttons::Ok);
            return false;
        }
        break;
    }
    }
    // Warnings are shown only after a successful save; a failed save shows its own error instead.
    if (!save(prompter, path, bytes))
        return false;
    showWarnings(prompter, path, warnings);
    return true;
}

CommandResult importMeiChants(EditContext& ctx, const AppPaths& paths,
                              InterchangeSettings& settings) {
    CommandResult result;
    QString path;
    // No suggested name, since an import opens an existing file.
    if (!chooseFile(ctx.prompter, false, InterchangeTexts::tr("Import MEI"),
                    InterchangeTexts::tr("MEI files (*.mei *.xml);;Any files (*)"), QString(),
                    paths, settings, path))
        return result;
    MeiTable table;
    ReadError error;
    if (!loadMeiTableFor(settings.cataloguePath, table, nullptr, &error)) {
        ctx.prompter.message(error.toString(), Buttons::Ok);
        return result;
    }
    MeiImport imported;
    // A read failure changes nothing: the store is touched only after the count check below.
    if (!readMeiFile(path, ctx.catalogue, table, imported, &error)) {
        ctx.prompter.message(error.toString(), Buttons::Ok);
        return result;
    }
    // The whole file is refused rather than cut short. With 10 chants loaded and a file of 5, any
    // limit below 15 rejects all five.
    if (ctx.store.chants.size() + imported.chants.size() > static_cast<size_t>(kMaxCount)) {
        ctx.prompter.message(
            InterchangeTexts::tr("%1: its %2 chants do not fit beside the %3 loaded "
                                 "(at most %4)")
                .arg(QDir::toNativeSeparators(path))
                .arg(imported.chants.size())
                .arg(ctx.store.chantCount())
                .arg(kMaxCount),
            Buttons::Ok);
        return result;
    }
    // The 1-based number of the first chant to be appended; with 3 loaded it is 4.
    const int first = ctx.store.chantCount() + 1;
    for (Chant& chant : imported.chants)
        ctx.store.chants.push_back(std::move(chant));
    ctx.store.currentChant = static_cast<qint16>(first);
    ctx.columns.resetSyllableWindow();
    // MEI import has no NABC table, so the table arguments are empty.
    showImportWarnings(ctx.prompter, path, imported.warnings, QString(), QString(), QStringList());
    result.refresh = Refresh::ShowChant;
    result.focus = FocusTarget::FullName;
    result.changed = true;
    return result;
}

CommandResult importGabcChant(EditContext& ctx, const AppPaths& paths,
                              InterchangeSettings& settings) {
    CommandResult result;
    QString path;
    if (!chooseFile(ctx.prompter, false, InterchangeTexts::tr("Import GABC"), gabcFilter(),
                    QString(), paths, settings, path))
        return result;
    // This check comes after the dialog; a full store only beeps, with no message.
    if (ctx.store.chantCount() >= kMaxCount) {
        ctx.prompter.beep();
        return result;
    }
    NabcTable table;
    bool found = false;
    ReadError error;
    // `found` tells an absent table apart from a loaded one. Without a table the score is still
    // read, but its NABC glyphs are not.
    if (!loadNabcTableFor(settings.cataloguePath, table, &found, &error)) {
        ctx.prompter.message(error.toString(), Buttons::Ok);
        return result;
    }
    GabcImport imported;
    if (!readGabcFile(path, ctx.catalogue, table, imported, &error)) {
        ctx.prompter.message(error.toString(), Buttons::Ok);
        return result;
    }
    ctx.store.chants.push_back(std::move(imported.chant));
    // After the push, the count is the new chant's 1-based number, so the new chant becomes
    // current.
    ctx.store.currentChant = ctx.store.chantCount();
    ctx.columns.resetSyllableWindow();
    // Without a table, its expected path is reported and there are no problems to list. With one,
    // the table's types the catalogue lacks are listed under the table's name.
    showImportWarnings(ctx.prompter, path, imported.warnings,
                       found ? QString() : nabcTablePathFor(settings.cataloguePath),
                       nabcTablePathFor(settings.cataloguePath),
                       found ? nabcTypesMissingFrom(table, ctx.catalogue) : QStringList());
    result.refresh = Refresh::ShowChant;
    result.focus = FocusTarget::FullName;
    result.changed = true;
    return result;
}

}  // namespace chant
