// The player's guide: the help pages shipped beside the program, shown in a window with a contents
// list, a keyword index that narrows as the player types, and the page itself.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTextBrowser>
#include <QWidget>
#include <span>

class QKeyEvent;
class QPushButton;

namespace gusherton {

struct HelpPage {
    const char* File;  // plain file name in the data folder
    const char* Title;
    const char* Keywords;  // index entries, separated by ";"
};

// Every page of the guide, the contents page first.
std::span<const HelpPage> HelpPages();

// One index entry: a keyword and the page it opens.
struct HelpIndexEntry {
    QString Keyword;
    QString File;
};
// Every keyword of every page, sorted without regard to case.
QList<HelpIndexEntry> HelpIndex();
// The entries with a word of their keyword beginning with filter, which may run on over the following
// words ("end" finds "end of game" but not "legend"; case and blanks around it ignored); all for "".
QList<HelpIndexEntry> FilterHelpIndex(const QList<HelpIndexEntry>& index, const QString& filter);
// How an entry is listed: its keyword, with the page's title after it when the keyword leads to
// more than one page.
QString HelpIndexCaption(const QList<HelpIndexEntry>& index, const HelpIndexEntry& entry);

class HelpViewer : public QWidget {
    Q_OBJECT

public:
    // folder: where the pages lie (the program's data folder).
    explicit HelpViewer(const QString& folder, QWidget* parent = nullptr);

    // Help > Contents: the contents page, the Contents tab in front.
    void ShowContents();
    // Help > Index: the Index tab in front with the keyword box focused.
    void ShowIndex();
    // Opens a page by its file name; a name that is not one of the guide's pages is refused.
    bool OpenPage(const QString& file);

    QTextBrowser* Browser() const { return browser_; }
    QLineEdit* IndexFilter() const { return filter_; }
    QListWidget* IndexList() const { return indexList_; }
    QPushButton* CloseButton() const { return close_; }
    QString CurrentPage() const { return currentPage_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RefillIndex();

    QString folder_;
    QTabWidget* tabs_;
    QListWidget* contents_;
    QLineEdit* filter_;
    QListWidget* indexList_;
    QTextBrowser* browser_;
    QPushButton* close_ = nullptr;
    QList<HelpIndexEntry> index_;
    QString currentPage_;
};

}  // namespace gusherton
