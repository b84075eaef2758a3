#pragma once
// The payroll book's window: the open week's table (WeekTableModel), typed
// and paid live, its totals under the employees, the week's problems and
// the current employee's stub in docks, a chooser of the book's weeks, and
// the menus on the book and its weeks. Apart from the pay run's window,
// which pays roster files.
//
// Data flow: every read and change goes through the one BookWriter, off
// the window's thread. A week shown is read, each row paid and a closed
// one verified there; then the table shows it and WeekShown tells it. A
// typed cell pays its row at once and goes to the book as an undoable
// CellEdit, shown pending until the book's reply; a refused one is put
// back and told. After each edit the week is checked again once typing
// pauses (WeekChecker), and the Problems dock shows the newest findings.

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "book/EmployeeImport.h"
#include "book/WeekContent.h"
#include "book/WeekMaking.h"
#include "payrun/Finding.h"

class BookWriter;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTableView;
class QUndoStack;
class WeekChecker;
class WeekProblemsDock;
class WeekStubDock;
class WeekTableModel;
struct PaidRows;

class BookWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit BookWindow(QWidget* parent = nullptr);
    ~BookWindow() override;

    // A new window of its own (closed, it is deleted) opening the book at
    // `path`; the desktop's way in from the pay run and the command line.
    static BookWindow* OpenInWindow(const QString& path);
    // File › New Book… and Open Book…: asked over `parent`, then opened in
    // a window of their own.
    static void AskNewBook(QWidget* parent);
    static void AskOpenBook(QWidget* parent);

    // Opens the book at `path`, read-only when another process writes it.
    void Open(const QString& path);
    // Makes a book for `company` at `path`, and opens it.
    void Create(const QString& path, const QString& company);

    // The one connection to the book, for every part of the window.
    BookWriter* Writer() const { return writer_; }
    const QString& BookPath() const { return path_; }
    bool ReadOnly() const { return readOnly_; }
    const std::vector<WeekInfo>& Weeks() const { return weeks_; }
    // The week shown, 0 before one is.
    std::int64_t ShownWeek() const { return shownWeek_; }
    // Reads week `id` and shows it; a closed week read-only, and refused
    // when it was changed behind the book's back.
    void ShowWeek(std::int64_t id);

    // What the menus' dialogs end in.
    void ImportEmployees(const QString& rosterPath, const QString& keyColumn);
    void MakeWeek(const NewWeek& week);
    // Closes the week shown; `acceptWarnings` once the clerk agreed.
    void CloseShownWeek(bool acceptWarnings = false);

    WeekTableModel* Table() const { return model_; }
    QTableView* TableView() const { return table_; }
    QUndoStack* UndoStack() const { return undo_; }
    WeekProblemsDock* Problems() const { return problems_; }
    WeekStubDock* Stub() const { return stub_; }
    const std::vector<Finding>& Findings() const { return findings_; }
    // Whether a read, change or check is still under way.
    bool Busy() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  signals:
    void WeekShown(std::shared_ptr<const WeekContent> week);
    // The book opened, or closed with the window.
    void BookOpened();
    void EmployeesImported(std::shared_ptr<const EmployeeImport> imported);
    // A message was shown to the clerk.
    void Told(const QString& message);

  private:
    struct WeekRead;

    void AddMenus();
    void AddFileMenu();
    void AddEditMenu();
    void AddWeekMenu();
    void AddViewMenu();
    void AddWeekChooser();
    void FillOpenWeekMenu();

    void Opened(const QString& path, const BookError& error, bool writable,
                const std::string& holder, const std::string& company);
    // Reads the weeks again, then shows `id`, or the latest week.
    void ReadWeeks(std::optional<std::int64_t> id);
    void ShowRead(std::int64_t id, const WeekRead& read);
    void CommitCell(int row, int input, std::optional<double> value, std::optional<double> previous,
                    bool shown);
    void PushEdit(int row, int input, std::optional<double> oldValue,
                  std::optional<double> newValue);
    void ShowFindings(const std::vector<Finding>& findings);
    void ShowCurrentStub();
    void SelectRow(int row);
    void AskWarnings(const std::vector<Finding>& findings);
    void ShowImportSummary(const EmployeeImport& imported);

    void AskImport();
    void AskNewWeek();
    void AskOffCycleWeek();

    // Shows `message` without waiting, so that the window's loop goes on.
    void Tell(const QString& message);
    void UpdateTitle();
    void UpdateActions();
    const WeekInfo* ShownInfo() const;

    BookWriter* writer_;
    WeekTableModel* model_;
    QTableView* table_;
    QUndoStack* undo_;
    WeekChecker* checker_;
    WeekProblemsDock* problems_;
    WeekStubDock* stub_;
    QComboBox* weekChooser_;
    QLabel* weekField_;
    QLabel* problemsField_;
    QMenu* openWeekMenu_ = nullptr;
    QList<QAction*> bookActions_;     // need a book
    QList<QAction*> writingActions_;  // need it writable
    QAction* closeWeekAction_ = nullptr;

    QString path_;
    QString company_;
    bool readOnly_ = false;
    std::vector<WeekInfo> weeks_;
    std::int64_t shownWeek_ = 0;
    std::vector<Finding> findings_;
};
