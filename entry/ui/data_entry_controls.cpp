// Building the controls of the data-entry window and filling its lists. Positions and
// sizes are in twips.
#include "model/twips.h"
#include "catalogue/neume_catalogue.h"
#include "entry/ui/data_entry_window.h"
#include "entry/ui/object_names.h"
#include "model/vocabularies.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <iterator>

namespace chant {

namespace {

// Columns of the three windows.
constexpr int kColumnLeft = 2600;
constexpr int kColumnStep = 1560;
constexpr int kColumnWidth = 1460;
// The strip left and right of the columns, for the window buttons.
constexpr int kLeftButtons = 1500;
// The right strip starts at 10400, so a 1000-wide button there ends at 11400, inside the 120 to
// 11800 span of the rules.
constexpr int kRightButtons = 10400;
constexpr int kRuleLeft = 120;
constexpr int kRuleWidth = 11680;
// The heights of buttons, text boxes, and labels or check boxes, shared by every row so that the
// controls of one row line up.
constexpr int kButtonHeight = 375;
constexpr int kTextHeight = 330;
constexpr int kLabelHeight = 285;

// Bottom of the lowest control of the columns; the window is never lower than this plus
// a margin.
constexpr int kColumnsBottom = 8040;
// The window's height is 8040 + 300 = 8340 twips.
constexpr int kBottomMargin = 300;
// Before the palette is built the window reaches to the right of where the names of
// five-button rows stand; loadSamples widens it for longer rows.
constexpr int kWindowWidth = palette::kLabelLeft + palette::kLabelWidth + 200;

// Column numbers start at 1. For k = 5 the column starts at 2600 + 4 × 1560 = 8840 and ends at
// 10300, just left of the right strip at 10400.
int columnLeft(int k) { return kColumnLeft + (k - 1) * kColumnStep; }

// Names the widget and sets its geometry in pixels from twips. A tagged widget gets the "tag"
// property compared in disableTaggedControls and starts disabled until a view enables it.
void place(QWidget* w, const QString& name, int left, int top, int width, int height,
           bool tagged) {
    w->setObjectName(name);
    w->setGeometry(twips::toPixels(*w, left, top, width, height));
    if (tagged) {
        w->setProperty("tag", DataEntryWindow::kNeedsInit);
        w->setEnabled(false);
    }
}

// Buttons are tagged unless told otherwise. Auto-default is turned off so that no button takes
// Enter for itself.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left,
                    int top, int width, bool tagged = true) {
    auto* b = new QPushButton(caption, parent);
    place(b, name, left, top, width, kButtonHeight, tagged);
    b->setFocusPolicy(Qt::StrongFocus);  // a click takes the focus on every platform
    b->setAutoDefault(false);
    return b;
}

// Labels are never tagged, so they stay enabled whether or not a chant is shown.
QLabel* label(QWidget* parent, const QString& name, const QString& caption, int left, int top,
              int width) {
    auto* l = new QLabel(caption, parent);
    place(l, name, left, top, width, kLabelHeight, false);
    return l;
}

// Text boxes are always tagged: they start disabled and are disabled again whenever no chant is
// shown.
QLineEdit* textBox(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* t = new QLineEdit(parent);
    place(t, name, left, top, width, kTextHeight, true);
    return t;
}

// Check boxes use the label height and are tagged unless told otherwise.
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, int left,
                    int top, int width, bool tagged = true) {
    auto* c = new QCheckBox(caption, parent);
    place(c, name, left, top, width, kLabelHeight, tagged);
    c->setFocusPolicy(Qt::StrongFocus);
    return c;
}

// A sunken horizontal line, 30 twips high, across the whole rule width, separating one area of the
// window from the next.
void rule(QWidget* parent, const char* name, int top) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    place(line, QLatin1String(name), kRuleLeft, top, kRuleWidth, 30, false);
}

// A sunken box at column k's place and width. Widgets made inside it are positioned relative to
// the frame, not to the window.
QFrame* columnFrame(QWidget* parent, const QString& name, int k, int top, int height) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    place(f, name, columnLeft(k), top, kColumnWidth, height, false);
    return f;
}

// The box is inset 60 twips on each side of its frame (width 1460 − 120 = 1340). An untagged box
// is disabled here directly, so disableTaggedControls never touches it and only writeView enables
// it.
QComboBox* dropDown(QWidget* parent, const QString& name, int top, bool tagged) {
    auto* c = new QComboBox(parent);
    c->setEditable(false);
    c->setFocusPolicy(Qt::StrongFocus);
    place(c, name, 60, top, kColumnWidth - 120, 345, tagged);
    if (!tagged)
        c->setEnabled(false);
    return c;
}

}  // namespace

// Reports the size that buildControls fixed, so whatever lays the window out sees that fixed size.
QSize DataEntryWindow::sizeHint() const { return size(); }

// The areas are built from top to bottom. The tab order comes after them because it needs every
// field to exist, and the fixed size comes last: 8340 twips high, and wide enough for the
// palette's labels.
void DataEntryWindow::buildControls() {
    // The controls' own font, the system's small sans serif.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    buildNameRows();
    buildSyllableArea();
    buildNeumeArea();
    buildNoteArea();
    buildTemplates();
    setEditingTabOrder();
    setFixedSize(twips::toPixelsX(*this, kWindowWidth),
                 twips::toPixelsY(*this, kColumnsBottom + kBottomMargin));
}

// Each neighbouring pair in the chain is linked by setTabOrder. With kColumnCount columns the
// chain holds 2 + 4 × kColumnCount widgets.
void DataEntryWindow::setEditingTabOrder() {
    // Tab goes from field to field in reading order: the names, the five syllable texts,
    // the five type lists, the five relative positions and the five lengths.
    std::vector<QWidget*> chain{fullNameField_, shortNameField_};
    // Each loop walks the columns from 1 to kColumnCount and takes that column's widget of one
    // row.
    for (int k = 1; k <= kColumnCount; ++k)
        chain.push_back(syllableText(k));
    for (int k = 1; k <= kColumnCount; ++k)
        chain.push_back(neumeTypeList(k));
    for (int k = 1; k <= kColumnCount; ++k)
        chain.push_back(notePosition(k));
    for (int k = 1; k <= kColumnCount; ++k)
        chain.push_back(noteLength(k));
    // The chain starts at 1 so that every widget is linked to the one before it.
    for (size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void DataEntryWindow::buildNameRows() {
    // The label's top is 40 twips lower than its field's (160 against 120).
    fullNameLabel_ = label(this, objectname::kFullNameLabel, tr("Full Name of Chant"), 120,
                    160, 1800);
    fullNameField_ = textBox(this, objectname::kFullName, 2000, 120, 9800);

    shortNameLabel_ = label(this, objectname::kShortNameLabel, tr("Short Name"), 120, 620, 1100);
    // The chant navigation buttons are 450 wide with 30-twip gaps on either side of the short-name
    // field: "<<" ends at 1700 and "<" starts at 1730.
    firstChant_ = button(this, objectname::kFirstChant, QStringLiteral("<<"), 1250, 580, 450);
    previousChant_ = button(this, objectname::kPreviousChant, QStringLiteral("<"), 1730, 580, 450);
    shortNameField_ = textBox(this, objectname::kShortName, 2210, 602, 2200);
    nextChant_ = button(this, objectname::kNextChant, QStringLiteral(">"), 4440, 580, 450);
    lastChant_ = button(this, objectname::kLastChant, QStringLiteral(">>"), 4920, 580, 450);
    // Display Neumes, Display Notes and Enter Notes are each 1950 wide and stand 2050 apart, so
    // the last one ends at 11800, the right end of the rules.
    displayNeumes_ = button(this, objectname::kDisplayNeumes, tr("Display Neumes"), 5700,
                       580, 1950);
    displayNotes_ = button(this, objectname::kDisplayNotes, tr("Display Notes"), 7750,
                        580, 1950);
    enterNotesButton_ = button(this, objectname::kEnterNotes, tr("Enter Notes"), 9850,
                         580, 1950);
    rule(this, objectname::kNameRule, 1080);
}

// Each syllable column has a numbered button, a text box and V and P check boxes. V sits at +120
// and P at +780, and each is 600 wide, so P ends at 1380, inside the 1460 column.
void DataEntryWindow::buildSyllableArea() {
    label(this, objectname::kSyllablesLabel, tr("Syllable"), 120, 1230, 1100);
    firstSyllables_ = button(this, objectname::kFirstSyllables, tr("First"), kLeftButtons, 1180,
                     1000);
    lastSyllables_ = button(this, objectname::kLastSyllables, tr("Last"), kRightButtons,
                            1180, 1000);
    syllablesBack_ = button(this, objectname::kSyllablesBack, tr("Back"), kLeftButtons, 1600, 1000);
    syllablesForward_ = button(this, objectname::kSyllablesForward, tr("Forward"), kRightButtons,
                      1600, 1000);
    // The fast buttons are 1400 wide. Fast backward starts at 1100 so that it ends at 2500, 100
    // twips before column 1 at 2600.
    fastBackward_ = button(this, objectname::kFastBackward, tr("Fast backward"), 1100,
                       2020, 1400);
    fastForward_ = button(this, objectname::kFastForward, tr("Fast forward"),
                          kRightButtons, 2020, 1400);
    // Each array is indexed through columnIndex(k), while the object names and positions use the
    // 1-based column number k.
    for (int k = 1; k <= ColumnState::syllableSlots; ++k) {
        const size_t i = columnIndex(k);
        syllableButton_[i] = button(this, objectname::syllableButton(k), QString::number(k), columnLeft(k), 1180,
                              kColumnWidth);
        syllableText_[i] = textBox(this, objectname::syllableText(k), columnLeft(k), 1622, kColumnWidth);
        verse_[i] = checkBox(this, objectname::verse(k), QStringLiteral("V"), columnLeft(k) + 120,
                             2065, 600);
        phrase_[i] = checkBox(this, objectname::phrase(k), QStringLiteral("P"),
                              columnLeft(k) + 780, 2065, 600);
    }
    rule(this, objectname::kSyllableRule, 2520);
}

// Each neume column is a frame from 3080 to 6380, below the numbered buttons and above the rule at
// 6500. It holds a type list, the Liquescent and Quilisma boxes, a Details button, and a
// word-wrapped label for the details.
void DataEntryWindow::buildNeumeArea() {
    label(this, objectname::kNeumesLabel, tr("Neumes"), 120, 2680, 1100);
    // Copy neumes is untagged, so showing no chant does not disable it. It is disabled here
    // directly and only setNeumesDisplayed enables it.
    copyNeumes_ = button(this, objectname::kCopyNeumes, tr("Copy neumes"),
                        kRightButtons, 2630, 1400, false);
    copyNeumes_->setEnabled(false);  // until Display Neumes has drawn the chant
    neumesBack_ = button(this, objectname::kNeumesBack, tr("Back"), kLeftButtons,
                        4500, 1000);
    neumesForward_ = button(this, objectname::kNeumesForward, tr("Forward"),
                           kRightButtons, 4500, 1000);
    for (int k = 1; k <= ColumnState::neumeSlots; ++k) {
        const size_t i = columnIndex(k);
        neumeButton_[i] = button(this, objectname::neumeButton(k), QString::number(k), columnLeft(k), 2630,
                           kColumnWidth);
        QFrame* frame = columnFrame(this, objectname::neumeFrame(k), k, 3080, 3300);
        neumeFrame_[i] = frame;

        // Only one type can be chosen at a time. The horizontal scroll bar is off, so long names
        // are cut off at the list's edge instead of scrolling.
        auto* list = new QListWidget(frame);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setFocusPolicy(Qt::StrongFocus);
        // The list is tagged, so it is disabled whenever no chant is shown.
        place(list, objectname::neumeTypeList(k), 60, 80, kColumnWidth - 120, 1500, true);
        neumeTypeList_[i] = list;

        liquescent_[i] = checkBox(frame, objectname::liquescent(k), tr("Liquescent"), 80, 1640,
                           kColumnWidth - 160);
        quilisma_[i] = checkBox(frame, objectname::quilisma(k), tr("Quilisma"), 80, 1950,
                            kColumnWidth - 160);
        detailsButton_[i] = button(frame, objectname::detailsButton(k), tr("Details"), 60, 2280,
                            kColumnWidth - 120);

        auto* details = new QLabel(frame);
        details->setWordWrap(true);
        details->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The details label is untagged and only shows text; writeView fills it from the view.
        place(details, objectname::detailsText(k), 80, 2720, kColumnWidth - 160, 540, false);
        detailsText_[i] = details;
    }
    rule(this, objectname::kNeumeRule, 6500);
}

// The note frames run from 7060 to 7060 + 980 = 8040, which is kColumnsBottom and so sets the
// window's height.
void DataEntryWindow::buildNoteArea() {
    label(this, objectname::kNotesLabel, tr("Note"), 120, 6660, 1100);
    notesBack_ = button(this, objectname::kNotesBack, tr("Back"), kLeftButtons,
                       6610, 1000);
    notesForward_ = button(this, objectname::kNotesForward, tr("Forward"),
                          kRightButtons, 6610, 1000);
    // The fixed-pitch font is given only to the relative-position boxes.
    QFont fixedPitch(QStringLiteral("Fixedsys"));
    fixedPitch.setStyleHint(QFont::TypeWriter);
    fixedPitch.setFixedPitch(true);
    for (int k = 1; k <= ColumnState::noteSlots; ++k) {
        const size_t i = columnIndex(k);
        noteButton_[i] = button(this, objectname::noteButton(k), QString::number(k), columnLeft(k), 6610,
                           kColumnWidth);
        QFrame* frame = columnFrame(this, objectname::noteFrame(k), k, 7060, 980);
        noteFrame_[i] = frame;
        // The position box is tagged, while the length box below is untagged and disabled directly
        // by dropDown.
        notePosition_[i] = dropDown(frame, objectname::notePosition(k), 90, true);
        notePosition_[i]->setFont(fixedPitch);
        noteLength_[i] = dropDown(frame, objectname::noteLength(k), 520, false);
    }
}

// Index 0 of both palette arrays holds a hidden template. paletteButtons_ and paletteLabels_
// therefore hold exactly one element until the palette is built, and real palette entries start at
// index 1.
void DataEntryWindow::buildTemplates() {
    // The hidden first elements of the palette arrays, from which the palette is made.
    auto* templateButton = button(this, objectname::paletteButton(0), QString(), 0, 0,
                                  palette::kButtonSize);
    // place gave the button the usual button height, and this makes it square, kButtonSize on both
    // sides.
    templateButton->resize(twips::toPixelsX(*templateButton, palette::kButtonSize),
                           twips::toPixelsY(*templateButton, palette::kButtonSize));
    templateButton->hide();
    paletteButtons_.assign(1, templateButton);

    auto* templateLabel = new QLabel(this);
    place(templateLabel, objectname::paletteLabel(0), 0, 0, palette::kLabelWidth,
          palette::kLabelHeight, false);
    templateLabel->setProperty("tag", QStringLiteral("needsinit"));
    templateLabel->hide();
    paletteLabels_.assign(1, templateLabel);
}

namespace {

// The length words as the length boxes show them, in the order of lengthNames(); the files
// keep the English words.
const char* const kShownLengthWords[] = {
    QT_TRANSLATE_NOOP("chant::NoteLengths", "Normal"),
    QT_TRANSLATE_NOOP("chant::NoteLengths", "Long"),
    QT_TRANSLATE_NOOP("chant::NoteLengths", "Short"),
};

}  // namespace

// Maps a row of box k back to the stored name in relPosNames() or lengthNames(). This relies on
// the boxes' rows being in the same order as those vocabularies, which fillLists ensures. A row
// outside the vocabulary, -1 for instance, gives an empty string.
QString DataEntryWindow::storedItem(const QComboBox* box, int k, int row) const {
    const QStringList& names = box == notePosition(k) ? relPosNames() : lengthNames();
    return row >= 0 && row < names.size() ? names.at(row) : QString();
}

// Fills every relative-position box, length box and neume type list from the vocabularies and the
// catalogue, replacing any previous items.
void DataEntryWindow::fillLists() {
    for (int k = 1; k <= ColumnState::noteSlots; ++k) {
        notePosition(k)->clear();
        notePosition(k)->addItems(relPosNames());
    }
    QStringList lengths;
    // Only the first three length names have translated words. If lengthNames() held four names,
    // for example, row 3 would show the fourth stored name as it is.
    for (qsizetype i = 0; i < lengthNames().size(); ++i)
        lengths << (i < qsizetype(std::size(kShownLengthWords))
                        ? QCoreApplication::translate("chant::NoteLengths", kShownLengthWords[i])
                        : lengthNames().at(i));
    for (int k = 1; k <= ColumnState::noteSlots; ++k) {
        noteLength(k)->clear();
        noteLength(k)->addItems(lengths);
    }
    QStringList names;
    // Neume types are numbered from 1, so type t appears at list row t − 1.
    for (int t = 1; t <= catalogue_.neumeTypeCount; ++t)
        names << catalogue_.neumeName(t);
    for (int k = 1; k <= ColumnState::neumeSlots; ++k) {
        neumeTypeList(k)->clear();
        neumeTypeList(k)->addItems(names);
    }
}

}  // namespace chant
