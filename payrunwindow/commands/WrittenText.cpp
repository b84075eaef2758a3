#include "payrunwindow/commands/WrittenText.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString Translated(const char* text) { return QCoreApplication::translate("WrittenText", text); }

QString Counted(long count, const char* one, const char* many) {
    return count == 1 ? Translated(one) : Translated(many).arg(count);
}

QString Stubs(long count) { return Counted(count, "1 pay stub", "%L1 pay stubs"); }

QString PayFiles(long count) { return Counted(count, "1 pay file", "%L1 pay files"); }

// The files of one employee each, of the kinds `names` has.
QString EachFiles(long employees, const EmployeeFileNames& names) {
    if (!names.Reports) return PayFiles(employees);
    if (!names.PayFiles) return Stubs(employees);
    return Translated("%1 and %2").arg(Stubs(employees), PayFiles(employees));
}

QString What(ExportKind kind, long employees, const EmployeeFileNames& names) {
    const QString staff = Counted(employees, "1 employee", "%L1 employees");
    switch (kind) {
        case ExportKind::Results:
            return Translated("the results of %1").arg(staff);
        case ExportKind::Register:
            return Translated("the register of %1").arg(staff);
        case ExportKind::PayStubs:
            break;
        case ExportKind::EmployeeFiles:
            return EachFiles(employees, names);
        case ExportKind::BankFile:
            return Translated("the bank file of %1").arg(staff);
        case ExportKind::Prenotes:
            return Translated("the prenotes of %1")
                .arg(Counted(employees, "1 account", "%L1 accounts"));
        case ExportKind::Journal:
            return Translated("the journal of %1").arg(staff);
    }
    return Stubs(employees);
}

}  // namespace

QString ExportedText(ExportKind kind, long employees, const EmployeeFileNames& names,
                     const QString& where) {
    return Translated("Exported %1 to %2")
        .arg(What(kind, employees, names), QDir::toNativeSeparators(where));
}

QString PrintedText(long stubs, const QString& file) {
    if (file.isEmpty()) return Translated("Printed %1").arg(Stubs(stubs));
    return Translated("Printed %1 to %2").arg(Stubs(stubs), QDir::toNativeSeparators(file));
}
