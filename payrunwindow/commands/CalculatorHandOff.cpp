#include "payrunwindow/commands/CalculatorHandOff.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <string>
#include <string_view>

#include "payfile/PayFileWriter.h"
#include "payrun/MessageText.h"

namespace {

constexpr const char* CalculatorName = "quorvel95";

// The cell of the carried column named `name`, letters compared without
// case; empty when there is none.
std::string_view CarriedCellNamed(const PaidRoster& roster, RowIndex row, const char* name) {
    const std::vector<std::size_t>& carried = roster.CarriedColumns();
    for (std::size_t i = 0; i < carried.size(); ++i)
        if (QString::fromStdString(roster.Names()[carried[i]])
                .trimmed()
                .compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return roster.CarriedCell(row, i);
    return {};
}

// A cell as a file name: no folder separators, no blanks around it, and not
// a name that stands for a folder.
QString AsFileName(std::string_view cell) {
    QString name = QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size())).trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.remove(QChar(0));
    if (name == QLatin1String(".") || name == QLatin1String("..")) return {};
    return name;
}

}  // namespace

QString ProposedPayFileName(const PaidRoster& roster, RowIndex row) {
    for (const char* column : {"Id", "Name"}) {
        const QString name = AsFileName(CarriedCellNamed(roster, row, column));
        if (!name.isEmpty()) return name + QStringLiteral(".PT7");
    }
    return QStringLiteral("line-%1.PT7").arg(roster.Line(row));
}

QString CalculatorProgram() {
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& place : {here.filePath(QLatin1String(CalculatorName)),
                                 here.filePath(QStringLiteral("../app/") + CalculatorName)}) {
        const QFileInfo program(place);
        if (program.isFile() && program.isExecutable()) return program.canonicalFilePath();
    }
    return QStandardPaths::findExecutable(QLatin1String(CalculatorName));
}

QString OpenInCalculator(const QString& path, const TValueTable& values, const QString& calculator,
                         const ProgramStarter& start) {
    const std::string file = path.toStdString();
    if (const std::error_code error = WritePayFile(file.c_str(), values))
        return QString::fromStdString(CannotWrite(file, error));
    if (calculator.isEmpty())
        return QCoreApplication::translate("OpenInCalculator",
                                           "The calculator, %1, is neither beside this program "
                                           "nor in PATH.")
            .arg(QLatin1String(CalculatorName));
    if (!start(calculator, {path}))
        return QCoreApplication::translate("OpenInCalculator", "%1 could not be started.")
            .arg(QString::fromStdString(Quoted(calculator.toStdString())));
    return {};
}
