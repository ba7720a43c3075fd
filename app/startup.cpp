#include "app/startup.h"

#include "app/analysis_windows.h"
#include "app/chant_properties_menu.h"
#include "app/facsimile_windows.h"
#include "app/interface_language.h"
#include "app/main_frame.h"
#include "app/object_names.h"
#include "app/playback_commands.h"
#include "app/print_jobs.h"
#include "app/recovery_session.h"
#include "app/staff_windows.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/font_registry.h"
#include "details/ui/neume_details_dialog.h"
#include "entry/show_place.h"
#include "entry/ui/data_entry_window.h"
#include "entry/ui/object_names.h"
#include "model/prompter.h"
#include "noteentry/ui/note_entry.h"
#include "noteentry/ui/note_entry_window.h"
#include "proposals/ui/proposal_review.h"
#include "proposals/ui/proposal_review_window.h"
#include "render/ui/chant_output.h"
#include "staff/ui/staff_display.h"
#include "staff/ui/staff_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QAction>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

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
    // Where the side windows stood and how wide, kept in the application data folder.
    if (!paths.dataPath.isEmpty())
        frame_->setLayoutFile(paths.dataPath + QStringLiteral("/window-layout.ini"));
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
    staff_ = new StaffWindows(*this, frame_.get(), dataEntry_);
    // Space plays and stops in the staff window as in the other displays.
    if (playback_)
        QObject::connect(staff_->display(), &StaffDisplay::windowOpened, playback_,
                         [playback = playback_](StaffWindow* window) {
                             playback->addPlayKeyTo(window);
                         });
    addProposals();
    new ChantPropertiesMenu(document, dataEntry_);
    output_->setNeumeTip([facsimile = facsimile_](const Chant& chant, int syllable, int neume) {
        return facsimile->zonePicture(chant, syllable, neume);
    });
}

void Program::addProposals() {
    MainFrame* frame = frame_.get();
    auto place = [frame](ProposalReviewWindow* window) {
        QMdiSubWindow* sub = frame->addChild(window, false, true);
        sub->resize(sub->sizeHint().expandedTo(window->size()));
        // At the lower right, where it covers the least of the data-entry window.
        const QSize area = frame->mdiArea()->viewport()->size();
        sub->move(qMax(0, area.width() - sub->width()), qMax(0, area.height() - sub->height()));
    };
    auto raise = [frame](ProposalReviewWindow* window) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
            sub->show();
            frame->mdiArea()->setActiveSubWindow(sub);
            sub->raise();
        }
    };
    proposals_ = new ProposalReview(document, cataloguePath, paths.documentsPath, place, raise, frame);
    if (QAction* chantMenu = dataEntry_->menuItem(objectname::kChantMenu); chantMenu && chantMenu->menu()) {
        QMenu* menu = chantMenu->menu();
        QAction* propose = new QAction(
            QCoreApplication::translate("chant::Program", "Propose Lette&rs..."), menu);
        propose->setObjectName(QLatin1String(objectname::frame::kProposeLetters));
        propose->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+L")));
        // Beside Check Letters, which lists what still disagrees afterwards.
        QAction* check = nullptr;
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(objectname::frame::kCheckLetters))
                check = a;
        const QList<QAction*> actions = menu->actions();
        const qsizetype at = check ? actions.indexOf(check) + 1 : actions.size();
        menu->insertAction(at < actions.size() ? actions.at(at) : nullptr, propose);
        QObject::connect(propose, &QAction::triggered, proposals_, &ProposalReview::proposeLetters);
    }
    QObject::connect(proposals_, &ProposalReview::placeChosen, frame,
                     [this](int chant, int syllable) {
                         document.runCommand(
                             QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Show place")),
                             [=](EditContext& ctx) {
                                 CommandResult result = chant::showPlace(ctx, chant, syllable, 0, 0);
                                 result.focus = FocusTarget::Unchanged;
                                 return result;
                             });
                     });
    noteEntry_->setProposedLetters([review = proposals_](const ChantKey& chant, NotePlace place) {
        return review->proposedLetter(chant, place);
    });
    QObject::connect(proposals_, &ProposalReview::proposalsChanged, noteEntry_,
                     &NoteEntry::showProposedLetters);
    // The staff shows them in the same blue, at the pitches proposed.
    if (staff_) {
        StaffDisplay* staff = staff_->display();
        staff->setProposedLetters([review = proposals_](const ChantKey& chant, int syllable,
                                                        int neume, int note) {
            return review->proposedLetter(chant, NotePlace{syllable, neume, note});
        });
        QObject::connect(proposals_, &ProposalReview::proposalsChanged, staff,
                         &StaffDisplay::showProposedLetters);
    }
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
