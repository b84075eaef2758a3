#pragma once
// The payroll book's window: two tabs, the open week's table
// (WeekTableModel), typed and paid live, with its totals pinned below
// (WeekPane), and the book's Employees (EmployeesView); the week's
// problems, its variance and the current employee's stub in docks; a
// chooser of the book's weeks and the Weeks list; the week's exports
// (WeekExports) with the book's own bank and books settings (BookMoney.cpp),
// and the menus on the book and its weeks. Apart from the
// pay run's window, which pays roster files.
//
// Data flow: every read and change goes through the one BookWriter, off
// the window's thread. A week shown is read, each row paid and a closed
// one verified there; then the table shows it and WeekShown tells it. A
// typed cell pays its row at once and goes to the book as an undoable
// CellEdit, shown pending until the book's reply; a refused one is put
// back and told. After each edit the week is checked again once typing
// pauses (WeekChecker), and the Problems dock shows the newest findings;
// the Variance dock reads the week against the last closed one after it
// shows and once edits pause (VarianceReader). An
// employee's change is made by the writer, then the employees are read
// again, and the week shown too when its row changed.

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "book/EmployeeImport.h"
#include "book/WeekContent.h"
#include "book/WeekMaking.h"
#include "payrun/Finding.h"
#include "payrun/PrenotedAccounts.h"
#include "payrunwindow/runplans/BankAndBooks.h"
#include "payrunwindow/runplans/ExportRun.h"

class BookWriter;
class EmployeesView;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class QTableView;
class QUndoStack;
class VarianceDock;
class VarianceReader;
class WeekChecker;
class WeekExports;
class WeekPane;
class WeekProblemsDock;
class WeekStubDock;
class WeekTableModel;
struct EmployeeChange;
struct PaidRows;
struct StandingEmployee;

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
    // Makes `change` of an employee, or adds `employee`, then shows the
    // employees as the book has them.
    void ChangeEmployee(const EmployeeChange& change);
    void AddEmployee(const StandingEmployee& employee, bool toOpenWeek);
    // File › Save a Copy… once asked where.
    void SaveCopy(const QString& target);
    // File › Export Bank File…, Export Prenotes… and Export Journal… of the
    // week shown, with the settings the book keeps now: to `target`, else
    // asked where.
    void ExportMoney(ExportKind kind, const QString& target = QString());
    // File › Bank and Books Settings…: the book's, shown, and kept in it
    // unless it is read-only; `then`, an export waiting for them.
    void EditBankBooks(std::optional<ExportKind> then = std::nullopt);
    // Keeps `shown` in the book, then goes on with `then`.
    void KeepBankBooks(const BankAndBooks& shown, std::optional<ExportKind> then = std::nullopt);

    WeekTableModel* Table() const { return model_; }
    QTableView* TableView() const { return table_; }
    WeekPane* Pane() const { return pane_; }
    QTabWidget* Tabs() const { return tabs_; }
    EmployeesView* Employees() const { return employees_; }
    VarianceDock* Variance() const { return variance_; }
    WeekExports* Exporter() const { return exports_; }
    QUndoStack* UndoStack() const { return undo_; }
    WeekProblemsDock* Problems() const { return problems_; }
    WeekStubDock* Stub() const { return stub_; }
    // Whether a read, change, check or export is still under way.
    bool Busy() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  signals:
    void WeekShown(std::shared_ptr<const WeekContent> week);
    // A message was shown to the clerk.
    void Told(const QString& message);

  private:
    struct WeekRead;

    void SetUpCentre();
    void SetUpDocks();
    void ConnectWeek();
    void ConnectBookParts();
    void AddMenus();
    void AddFileMenu();
    void AddEditMenu();
    void AddWeekMenu();
    void AddViewMenu();
    void AddWeekChooser();
    void FillOpenWeekMenu();
    void AddExportActions(QMenu* file);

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
    void ShowStubOf(int row);
    void SelectRow(int row);
    void AskWarnings(const std::vector<Finding>& findings);
    void ShowImportSummary(const EmployeeImport& imported, const QString& rosterName);
    void SizeForFirstStart();

    void ReadEmployees();
    void ShowEmployeeChange(const BookError& error, const QString& what, bool weekToo);
    // Where the shown week's variance is proposed to be exported.
    QString VarianceExportPath() const;
    void AskWeeks();

    void AskImport();
    void AskNewWeek();
    void AskOffCycleWeek();
    void AskSaveCopy();
    void AskOpenInCalculator();
    // Reads the book's bank and books settings for the exports, then `then`.
    void ReadBankBooks(std::function<void(const BankAndBooks&)> then);
    void ShowBankBooks(const BankAndBooks& kept, std::optional<ExportKind> then);
    // Reads the accounts the book has prenoted for the prenotes, then `then`.
    void ReadPrenoted(std::function<void()> then);
    // Keeps the accounts the prenotes written `tested` in the book, then
    // tells `told`, or that the book does not know them.
    void KeepPrenotes(const std::vector<PrenotedAccount>& tested, const QString& told);

    // Shows `message` without waiting, so that the window's loop goes on.
    void Tell(const QString& message);
    void UpdateTitle();
    void UpdateActions();
    const WeekInfo* ShownInfo() const;

    BookWriter* writer_;
    WeekTableModel* model_;
    WeekPane* pane_;
    QTableView* table_;
    QTabWidget* tabs_;
    EmployeesView* employees_;
    QUndoStack* undo_;
    WeekChecker* checker_;
    WeekProblemsDock* problems_;
    WeekStubDock* stub_;
    VarianceDock* variance_;
    VarianceReader* varianceReader_;
    WeekExports* exports_;
    QComboBox* weekChooser_;
    QLabel* weekField_;
    QLabel* problemsField_;
    QMenu* openWeekMenu_ = nullptr;
    QList<QAction*> bookActions_;     // need a book
    QList<QAction*> writingActions_;  // need it writable
    QAction* closeWeekAction_ = nullptr;
    QList<QAction*> weekActions_;  // need a week shown
    QAction* calculatorAction_ = nullptr;

    QString path_;
    QString company_;
    bool readOnly_ = false;
    std::vector<WeekInfo> weeks_;
    std::int64_t shownWeek_ = 0;
};
