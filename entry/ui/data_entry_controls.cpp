// Building the controls of the data-entry window and filling its lists. Positions and
// sizes are in twips.
#include "model/twips.h"
#include "catalogue/neume_catalogue.h"
#include "entry/ui/data_entry_window.h"
#include "model/vocabularies.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace chant {

namespace {

// Columns of the three windows.
constexpr int kColumnLeft = 2600;
constexpr int kColumnStep = 1560;
constexpr int kColumnWidth = 1460;
// The strip left and right of the columns, for the window buttons.
constexpr int kLeftButtons = 1500;
constexpr int kRightButtons = 10400;
constexpr int kRuleLeft = 120;
constexpr int kRuleWidth = 11680;
constexpr int kButtonHeight = 375;
constexpr int kTextHeight = 330;
constexpr int kLabelHeight = 285;

// Bottom of the lowest control of the columns; the window is never lower than this plus
// a margin.
constexpr int kColumnsBottom = 8040;
constexpr int kBottomMargin = 300;
// Before the palette is built the window reaches to the right of where the names of
// five-button rows stand; loadSamples widens it for longer rows.
constexpr int kWindowWidth = palette::kLabelLeft + palette::kLabelWidth + 200;

int columnLeft(int k) { return kColumnLeft + (k - 1) * kColumnStep; }

QString indexed(const char* name, int k) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k);
}

void place(QWidget* w, const QString& name, int left, int top, int width, int height,
           bool tagged) {
    w->setObjectName(name);
    w->setGeometry(twips::toPixels(*w, left, top, width, height));
    if (tagged) {
        w->setProperty("tag", DataEntryWindow::kNeedsInit);
        w->setEnabled(false);
    }
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left,
                    int top, int width, bool tagged = true) {
    auto* b = new QPushButton(caption, parent);
    place(b, name, left, top, width, kButtonHeight, tagged);
    b->setFocusPolicy(Qt::StrongFocus);  // a click takes the focus on every platform
    b->setAutoDefault(false);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int left, int top,
              int width) {
    auto* l = new QLabel(caption, parent);
    place(l, name, left, top, width, kLabelHeight, false);
    return l;
}

QLineEdit* textBox(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* t = new QLineEdit(parent);
    place(t, name, left, top, width, kTextHeight, true);
    return t;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, int left,
                    int top, int width, bool tagged = true) {
    auto* c = new QCheckBox(caption, parent);
    place(c, name, left, top, width, kLabelHeight, tagged);
    c->setFocusPolicy(Qt::StrongFocus);
    return c;
}

void rule(QWidget* parent, const char* name, int top) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    place(line, QLatin1String(name), kRuleLeft, top, kRuleWidth, 30, false);
}

QFrame* columnFrame(QWidget* parent, const QString& name, int k, int top, int height) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    place(f, name, columnLeft(k), top, kColumnWidth, height, false);
    return f;
}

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

QSize DataEntryWindow::sizeHint() const { return size(); }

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

void DataEntryWindow::setEditingTabOrder() {
    // Tab goes from field to field in reading order: the names, the five syllable texts,
    // the five type lists, the five relative positions and the five lengths.
    std::vector<QWidget*> chain{text1_, text2_};
    for (int k = 1; k <= 5; ++k)
        chain.push_back(sylText(k));
    for (int k = 1; k <= 5; ++k)
        chain.push_back(neumeText1(k));
    for (int k = 1; k <= 5; ++k)
        chain.push_back(relPos(k));
    for (int k = 1; k <= 5; ++k)
        chain.push_back(length(k));
    for (size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void DataEntryWindow::buildNameRows() {
    label1_ = label(this, QStringLiteral("Label1"), QStringLiteral("Full Name of Chant"), 120,
                    160, 1800);
    text1_ = textBox(this, QStringLiteral("Text1"), 2000, 120, 9800);

    label2_ = label(this, QStringLiteral("Label2"), QStringLiteral("Short Name"), 120, 620, 1100);
    shFirst_ = button(this, QStringLiteral("SHFirst"), QStringLiteral("<<"), 1250, 580, 450);
    shBack_ = button(this, QStringLiteral("SHBack"), QStringLiteral("<"), 1730, 580, 450);
    text2_ = textBox(this, QStringLiteral("Text2"), 2210, 602, 2200);
    shForward_ = button(this, QStringLiteral("SHForward"), QStringLiteral(">"), 4440, 580, 450);
    shLast_ = button(this, QStringLiteral("SHLast"), QStringLiteral(">>"), 4920, 580, 450);
    displayy_ = button(this, QStringLiteral("displayy"), QStringLiteral("Display Neumes"), 5700,
                       580, 1950);
    dispNotes_ = button(this, QStringLiteral("DispNotes"), QStringLiteral("Display Notes"), 7750,
                        580, 1950);
    enterNotes_ = button(this, QStringLiteral("EnterNotes"), QStringLiteral("Enter Notes"), 9850,
                         580, 1950);
    rule(this, "Line2", 1080);
}

void DataEntryWindow::buildSyllableArea() {
    label(this, QStringLiteral("Label3"), QStringLiteral("Syllable"), 120, 1230, 1100);
    sFirst_ = button(this, QStringLiteral("SFirst"), QStringLiteral("First"), kLeftButtons, 1180,
                     1000);
    sEnd_ = button(this, QStringLiteral("SEnd"), QStringLiteral("Last"), kRightButtons, 1180, 1000);
    back_ = button(this, QStringLiteral("Back"), QStringLiteral("Back"), kLeftButtons, 1600, 1000);
    forward_ = button(this, QStringLiteral("Forward"), QStringLiteral("Forward"), kRightButtons,
                      1600, 1000);
    fastBack_ = button(this, QStringLiteral("fastBack"), QStringLiteral("Fast backward"), 1100,
                       2020, 1400);
    fastForward_ = button(this, QStringLiteral("FastForward"), QStringLiteral("Fast forward"),
                          kRightButtons, 2020, 1400);
    for (int k = 1; k <= ColumnState::syllableSlots; ++k) {
        const auto i = static_cast<size_t>(k);
        syllable_[i] = button(this, indexed("Syllable", k), QString::number(k), columnLeft(k), 1180,
                              kColumnWidth);
        sylText_[i] = textBox(this, indexed("SylText", k), columnLeft(k), 1622, kColumnWidth);
        verse_[i] = checkBox(this, indexed("Verse", k), QStringLiteral("V"), columnLeft(k) + 120,
                             2065, 600);
        phrase_[i] = checkBox(this, indexed("Phrase", k), QStringLiteral("P"),
                              columnLeft(k) + 780, 2065, 600);
    }
    rule(this, "Line3", 2520);
}

void DataEntryWindow::buildNeumeArea() {
    label(this, QStringLiteral("Label4"), QStringLiteral("Neumes"), 120, 2680, 1100);
    neumeCopy_ = button(this, QStringLiteral("NeumeCopy"), QStringLiteral("Copy neumes"),
                        kRightButtons, 2630, 1400, false);
    neumeCopy_->setEnabled(false);  // until Display Neumes has drawn the chant
    neumeBack_ = button(this, QStringLiteral("NeumeBack"), QStringLiteral("Back"), kLeftButtons,
                        4500, 1000);
    neumeForward_ = button(this, QStringLiteral("NeumeForward"), QStringLiteral("Forward"),
                           kRightButtons, 4500, 1000);
    for (int k = 1; k <= ColumnState::neumeSlots; ++k) {
        const auto i = static_cast<size_t>(k);
        neume_[i] = button(this, indexed("Neume", k), QString::number(k), columnLeft(k), 2630,
                           kColumnWidth);
        QFrame* frame = columnFrame(this, indexed("Frame2", k), k, 3080, 3300);
        frame2_[i] = frame;

        auto* list = new QListWidget(frame);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setFocusPolicy(Qt::StrongFocus);
        place(list, indexed("NeumeText1", k), 60, 80, kColumnWidth - 120, 1500, true);
        neumeText1_[i] = list;

        liq_[i] = checkBox(frame, indexed("Liq", k), QStringLiteral("Liquescent"), 80, 1640,
                           kColumnWidth - 160);
        quil_[i] = checkBox(frame, indexed("Quil", k), QStringLiteral("Quilisma"), 80, 1950,
                            kColumnWidth - 160);
        detail_[i] = button(frame, indexed("Detail", k), QStringLiteral("Details"), 60, 2280,
                            kColumnWidth - 120);

        auto* details = new QLabel(QStringLiteral("**"), frame);
        details->setWordWrap(true);
        details->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(details, indexed("Label6", k), 80, 2720, kColumnWidth - 160, 540, false);
        label6_[i] = details;
    }
    rule(this, "Line1", 6500);
}

void DataEntryWindow::buildNoteArea() {
    label(this, QStringLiteral("Label5"), QStringLiteral("Note"), 120, 6660, 1100);
    noteBack_ = button(this, QStringLiteral("NoteBack"), QStringLiteral("Back"), kLeftButtons,
                       6610, 1000);
    noteForward_ = button(this, QStringLiteral("NoteForward"), QStringLiteral("Forward"),
                          kRightButtons, 6610, 1000);
    QFont fixedPitch(QStringLiteral("Fixedsys"));
    fixedPitch.setStyleHint(QFont::TypeWriter);
    fixedPitch.setFixedPitch(true);
    for (int k = 1; k <= ColumnState::noteSlots; ++k) {
        const auto i = static_cast<size_t>(k);
        note1_[i] = button(this, indexed("Note1", k), QString::number(k), columnLeft(k), 6610,
                           kColumnWidth);
        QFrame* frame = columnFrame(this, indexed("Frame1", k), k, 7060, 980);
        frame1_[i] = frame;
        relPos_[i] = dropDown(frame, indexed("RelPos", k), 90, true);
        relPos_[i]->setFont(fixedPitch);
        length_[i] = dropDown(frame, indexed("Length", k), 520, false);
    }
}

void DataEntryWindow::buildTemplates() {
    // The hidden first elements of the palette arrays, from which the palette is made.
    auto* templateButton = button(this, QStringLiteral("charac(0)"), QString(), 0, 0,
                                  palette::kButtonSize);
    templateButton->resize(twips::toPixelsX(*templateButton, palette::kButtonSize),
                           twips::toPixelsY(*templateButton, palette::kButtonSize));
    templateButton->hide();
    charac_.assign(1, templateButton);

    auto* templateLabel = new QLabel(this);
    place(templateLabel, QStringLiteral("Label8(0)"), 0, 0, palette::kLabelWidth,
          palette::kLabelHeight, false);
    templateLabel->setProperty("tag", QStringLiteral("needsinit"));
    templateLabel->hide();
    label8_.assign(1, templateLabel);
}

void DataEntryWindow::fillLists() {
    for (int k = 1; k <= ColumnState::noteSlots; ++k) {
        relPos(k)->clear();
        relPos(k)->addItems(relPosNames());
    }
    for (int k = 1; k <= ColumnState::noteSlots; ++k) {
        length(k)->clear();
        length(k)->addItems(lengthNames());
    }
    QStringList names;
    for (int t = 1; t <= catalogue_.neumeTypeCount; ++t)
        names << catalogue_.neumeName(t);
    for (int k = 1; k <= ColumnState::neumeSlots; ++k) {
        neumeText1(k)->clear();
        neumeText1(k)->addItems(names);
    }
}

}  // namespace chant
