/*
 * Builds the guide's window and the keyword index it searches, both fed from one static table of
 * pages, each with a file name, a title and ';'-separated keywords. The contents list takes the
 * table in its order. The index flattens every page's keywords into entries sorted without regard
 * to case, and RefillIndex narrows it on each keystroke, matching at the start of a word. Contents
 * clicks, index clicks, Return in the filter box and links in the page all end in OpenPage.
 * OpenPage reads only names found in the table, from the folder given to the constructor, and
 * records the page in currentPage_.
 */
#include "shell/help_viewer.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSplitter>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace gusherton {
namespace {

// Order matters: entry 0 is the page ShowContents opens and ShowIndex falls back to, and the
// contents list follows this order. A keyword may appear on more than one page ("end of game" is
// on the turn page and the scores page), which HelpIndexCaption resolves by adding the title.
constexpr HelpPage kPages[] = {
    {"help_contents.html", "Contents", "contents;guide;goal;billion"},
    {"help_home.html", "The home screen and the main menu",
     "home screen;main menu;warnings;arrows;messages;net worth;cash;sell out;close"},
    {"help_trading.html", "Importing, exporting, refining and selling",
     "import;export;crude;demand;refine;refining;lubricants;gasoline;fuel oil;oil products;kerosene;sell products;"
     "market price;breakeven;orders;trend charts"},
    {"help_facilities.html", "Refineries and storage units",
     "refineries;refinable gallons;storage units;buy;sell;storage available"},
    {"help_land.html", "Counties, land plots and land operations",
     "counties;county;land plots;plots;survey;purchase;drill;wells;strike percentage;reserves;depletion;map;"
     "sell plot;land value"},
    {"help_graphs.html", "Graphs and graph sets", "graphs;charts;graph sets;legend;enlarge;review;time span"},
    {"help_bank.html", "The bank: loans and credit",
     "bank;loans;credit rating;interest;fixed rate;variable rate;payment;principal;maturity;debt"},
    {"help_turn.html", "Advancing a month", "advance turn;month;turn;settlement;end of game"},
    {"help_rent.html", "Storage, rent and repossession", "rent;rent debt;repossession;storage"},
    {"help_taxes.html", "Net worth and taxes", "net worth;taxes;tax credit;assets;liabilities"},
    {"help_scores.html", "The end of the game and high scores",
     "high scores;end of game;statistics;internet setup;score"},
    {"help_sound.html", "Sound, voices and help balloons",
     "sound;voices;speech;full;partial;none;help balloons;right click;index"},
};

}  // namespace

// A view over the static table, so it stays valid for the whole run.
std::span<const HelpPage> HelpPages() { return kPages; }

QList<HelpIndexEntry> HelpIndex() {
    QList<HelpIndexEntry> index;
    for (const HelpPage& page : kPages) {
        // SkipEmptyParts drops pieces left by ";;" or a trailing ';', and trimming removes blanks
        // around each keyword before it is stored.
        for (const QString& keyword : QString::fromLatin1(page.Keywords).split(u';', Qt::SkipEmptyParts)) {
            index.append({keyword.trimmed(), QString::fromLatin1(page.File)});
        }
    }
    // Stable sort: entries whose keywords differ only in case, or are equal, keep the table's page
    // order, so "end of game" lists the turn page before the scores page.
    std::stable_sort(index.begin(), index.end(), [](const HelpIndexEntry& a, const HelpIndexEntry& b) {
        return a.Keyword.compare(b.Keyword, Qt::CaseInsensitive) < 0;
    });
    return index;
}

namespace {

// Whether the keyword, from the start of one of its words, begins with the text typed.
bool MatchesAtAWord(const QString& keyword, const QString& wanted) {
    // Tries every position that starts a word (the first character, or one after a space, '-' or
    // '/'), and compares the rest of the keyword there, so the typed text may run across words.
    // For "end of game", "of ga" matches at position 4, while "end" does not match "legend"
    // because its "end" follows 'g'. An empty keyword never matches.
    for (qsizetype i = 0; i < keyword.size(); ++i) {
        const bool wordStart = i == 0 || keyword[i - 1] == u' ' || keyword[i - 1] == u'-' || keyword[i - 1] == u'/';
        if (wordStart && QStringView(keyword).mid(i).startsWith(wanted, Qt::CaseInsensitive)) return true;
    }
    return false;
}

// Falls back to the file name itself when the file is not in the table.
QString PageTitle(const QString& file) {
    for (const HelpPage& page : kPages) {
        if (file == QLatin1StringView(page.File)) return QString::fromLatin1(page.Title);
    }
    return file;
}

}  // namespace

QList<HelpIndexEntry> FilterHelpIndex(const QList<HelpIndexEntry>& index, const QString& filter) {
    const QString wanted = filter.trimmed();
    // An empty or all-blank filter returns the whole index unchanged.
    if (wanted.isEmpty()) return index;
    QList<HelpIndexEntry> matches;
    for (const HelpIndexEntry& entry : index) {
        if (MatchesAtAWord(entry.Keyword, wanted)) matches.append(entry);
    }
    return matches;
}

QString HelpIndexCaption(const QList<HelpIndexEntry>& index, const HelpIndexEntry& entry) {
    const auto sameKeyword = [&](const HelpIndexEntry& other) {
        return other.Keyword.compare(entry.Keyword, Qt::CaseInsensitive) == 0;
    };
    // Counts matches in the index passed in, not in a filtered list, so RefillIndex keeps the page
    // title on a shared keyword even when the filter leaves only one of its entries. A single
    // match gives the bare keyword. Two give, for example, "end of game (Advancing a month)".
    if (std::count_if(index.begin(), index.end(), sameKeyword) < 2) return entry.Keyword;
    return entry.Keyword + QStringLiteral(" (") + PageTitle(entry.File) + u')';
}

// Qt::Window makes this a top-level window even with a parent. index_ is built once here and is
// never rebuilt.
HelpViewer::HelpViewer(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      folder_(folder),
      tabs_(new QTabWidget),
      contents_(new QListWidget),
      filter_(new QLineEdit),
      indexList_(new QListWidget),
      browser_(new QTextBrowser),
      index_(HelpIndex()) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Gusherton! Help"));
    resize(800, 520);
    contents_->setObjectName(QStringLiteral("lstHelpContents"));
    filter_->setObjectName(QStringLiteral("txtHelpIndex"));
    filter_->setPlaceholderText(QStringLiteral("Type a word to look for"));
    indexList_->setObjectName(QStringLiteral("lstHelpIndex"));
    browser_->setObjectName(QStringLiteral("txtHelpPage"));
    // With navigation off, a clicked link does nothing by itself; the anchorClicked handler below
    // decides whether to open it.
    browser_->setOpenLinks(false);  // links are followed only to the guide's own pages
    tabs_->setObjectName(QStringLiteral("tabHelp"));

    for (const HelpPage& page : kPages) {
        auto* item = new QListWidgetItem(QString::fromLatin1(page.Title), contents_);
        // The file name under Qt::UserRole is what every click handler passes to OpenPage, and
        // what OpenPage compares when it selects the matching contents row.
        item->setData(Qt::UserRole, QString::fromLatin1(page.File));
    }
    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    indexLayout->addWidget(filter_);
    indexLayout->addWidget(indexList_);
    tabs_->addTab(contents_, QStringLiteral("Contents"));
    tabs_->addTab(indexPage, QStringLiteral("Index"));

    // Long page titles wrap rather than run out of the list.
    contents_->setWordWrap(true);
    contents_->setResizeMode(QListView::Adjust);
    contents_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    indexList_->setWordWrap(true);
    indexList_->setResizeMode(QListView::Adjust);
    indexList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 4);
    leftLayout->addWidget(tabs_, 1);
    close_ = new QPushButton(QStringLiteral("&Close"));
    close_->setObjectName(QStringLiteral("cmdHelpClose"));
    leftLayout->addWidget(close_, 0, Qt::AlignRight);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    auto* splitter = new QSplitter;
    splitter->addWidget(left);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 540});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // Both activation and plain clicks open the page. When one click emits both signals, the same
    // page is simply loaded twice.
    connect(contents_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OpenPage(item->data(Qt::UserRole).toString()); });
    connect(contents_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { OpenPage(item->data(Qt::UserRole).toString()); });
    connect(indexList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OpenPage(item->data(Qt::UserRole).toString()); });
    connect(indexList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { OpenPage(item->data(Qt::UserRole).toString()); });
    // The index is rebuilt on every change to the filter text, including edits made in code.
    connect(filter_, &QLineEdit::textChanged, this, &HelpViewer::RefillIndex);
    connect(filter_, &QLineEdit::returnPressed, this, [this] {
        // Opens the first row, which RefillIndex has made current. When the filter matches
        // nothing, Return does nothing.
        if (indexList_->count() > 0) OpenPage(indexList_->item(0)->data(Qt::UserRole).toString());
    });
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Only a bare relative name such as "help_bank.html" is passed on, and OpenPage then
        // checks it against the table. Absolute URLs and paths with '/' are ignored. url.path()
        // drops any "#fragment", so such a link opens at the top of the page.
        if (url.isRelative() && !url.path().contains(u'/')) OpenPage(url.path());
    });
    // The first fill, with an empty filter, lists every entry.
    RefillIndex();
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    // Escape closes the guide, from whichever of its parts has the focus.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // All other keys, and Escape with modifiers, get the default handling.
    QWidget::keyPressEvent(event);
}

void HelpViewer::RefillIndex() {
    // Clearing first deletes the old items, so the list holds only the current matches.
    indexList_->clear();
    for (const HelpIndexEntry& entry : FilterHelpIndex(index_, filter_->text())) {
        auto* item = new QListWidgetItem(HelpIndexCaption(index_, entry), indexList_);
        item->setData(Qt::UserRole, entry.File);
    }
    // Selecting row 0 shows the player which entry Return will open.
    if (indexList_->count() > 0) indexList_->setCurrentRow(0);
}

bool HelpViewer::OpenPage(const QString& file) {
    const bool known = std::any_of(std::begin(kPages), std::end(kPages),
                                   [&](const HelpPage& page) { return file == QLatin1StringView(page.File); });
    // An unknown name returns false and leaves both the page shown and currentPage_ as they were.
    if (!known) return false;
    QFile in(QDir(folder_).filePath(file));
    if (in.open(QIODevice::ReadOnly)) {
        browser_->setHtml(QString::fromUtf8(in.readAll()));
    } else {
        browser_->setHtml(QStringLiteral("<p>This page of the guide is missing from the program's folder.</p>"));
    }
    currentPage_ = file;
    // Keeps the contents selection on the open page, whichever list or link opened it. The index
    // list's selection is not moved.
    for (int i = 0; i < contents_->count(); ++i) {
        if (contents_->item(i)->data(Qt::UserRole).toString() == file) contents_->setCurrentRow(i);
    }
    return true;
}

void HelpViewer::ShowContents() {
    tabs_->setCurrentIndex(0);
    // Always reopens the first page, replacing whatever page was shown.
    OpenPage(QString::fromLatin1(kPages[0].File));
    show();
    // show alone does not bring an already open window forward, so raise and activateWindow follow
    // it.
    raise();
    activateWindow();
}

void HelpViewer::ShowIndex() {
    tabs_->setCurrentIndex(1);
    // The page already shown is kept; the first page is opened only if none has been opened yet.
    if (currentPage_.isEmpty()) OpenPage(QString::fromLatin1(kPages[0].File));
    show();
    raise();
    activateWindow();
    filter_->setFocus();
}

}  // namespace gusherton
