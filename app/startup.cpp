#include "app/startup.h"

#include "app/analysis_windows.h"
#include "app/chant_properties_menu.h"
#include "app/facsimile_windows.h"
#include "app/interface_language.h"
#include "app/main_frame.h"
#include "details/ui/neume_details_dialog.h"
#include "noteentry/ui/note_entry.h"
#include "noteentry/ui/note_entry_window.h"
#include "render/ui/chant_output.h"
#include "app/print_jobs.h"
#include "app/recovery_session.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/font_registry.h"
#include "entry/ui/data_entry_window.h"
#include "model/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiSubWindow>

namespace chant {

Program::Program(const AppPaths& startPaths, Prompter& prompterIn)
    : paths(startPaths),
      prompter(prompterIn),
      document(catalogue, paths, prompter),
      store(document.store()) {}

Program::~Program() {
    // Whatever is still being typed is stored while every window is whole. The frame
    // then stops listening to the document: its children lose the focus as the frame is
    // taken down, and by then the frame is only half there.
    if (dataEntry_) {
        document.storePendingEdits();
        QObject::disconnect(&document, nullptr, frame_.get(), nullptr);
    }
    // The windows go first: they refer to the state below.
    frame_.reset();
    detailsDialog_.reset();
}

void Program::buildWindows() {
    frame_ = std::make_unique<MainFrame>();
    dataEntry_ = new DataEntryWindow(document);
    dataEntry_->loadSamples();
    frame_->addChild(dataEntry_, true);
    frame_->setSharedMenus(dataEntry_);
    frame_->setCloseGuard([this] { return document.queryUnload(); });
    QObject::connect(&document, &ChantDocument::savedStateChanged, frame_.get(),
                     [frame = frame_.get(), this] {
                         frame->showDocument(document.path(), document.isUnsaved());
                     });
    connectCommands();
    analysis_ = new AnalysisWindows(document, paths, frame_.get(), dataEntry_);
    facsimile_ = new FacsimileWindows(document, frame_.get(), dataEntry_);
    new ChantPropertiesMenu(document, dataEntry_);
    output_->setNeumeTip([facsimile = facsimile_](const Chant& chant, int syllable, int neume) {
        return facsimile->zonePicture(chant, syllable, neume);
    });
}

QString noCatalogueMessage(const QString& failure) {
    QString text = QCoreApplication::translate(
        "chant::Program", "The program cannot work without a neume catalogue and ends now.");
    if (!failure.isEmpty())
        text += QStringLiteral("\n") + failure;
    return text;
}

std::unique_ptr<Program> startProgram(const AppPaths& paths, Prompter& prompter,
                                      const QStringList& files) {
    // Every window and message speaks the system's language from the first.
    if (QCoreApplication* app = QCoreApplication::instance())
        useSystemLanguage(*app);
    if (!paths.appPath.isEmpty())
        QDir::setCurrent(paths.appPath);
    registerNeumeFonts(paths.appPath);

    auto program = std::make_unique<Program>(paths, prompter);
    QString failure;
    if (!loadCatalogue(program->paths, prompter, program->catalogue, &failure,
                       &program->cataloguePath)) {
        prompter.message(noCatalogueMessage(failure), Buttons::Ok);
        return nullptr;
    }
    program->store.currentChant = 0;
    program->buildWindows();
    program->dataEntryWindow()->show();
    program->frame()->showToFit(program->dataEntryWindow());
    // Work a crash cost is offered back before anything else; a restored copy stands in
    // place of the files named.
    auto* recovery = new RecoverySession(*program);  // owned by the frame
    program->document.openFiles(recovery->start(files));
    return program;
}

}  // namespace chant
