#include "platform/FileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QStringList>
#include <QTreeView>
#include <algorithm>
#include <memory>

#include "wintypes/WinTypes.h"

namespace {

std::vector<std::string> SplitAtBars(const char* text) {
    std::vector<std::string> parts;
    std::string part;
    for (const char* c = text; *c; ++c) {
        if (*c == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += *c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// One entry of Qt's filter list. The patterns go into the trailing
// parentheses, where Qt reads them; the chooser shows only the description
// (HideNameFilterDetails). "*.*" means every file, as it always did, while Qt
// would match it only against names that contain a dot.
QString QtNameFilter(const std::string& description, const std::string& patterns) {
    QStringList qtPatterns;
    for (const QString& pattern :
         QString::fromStdString(patterns).split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        qtPatterns << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    return QString::fromStdString(description) + QLatin1String(" (") + qtPatterns.join(u' ') +
           QLatin1Char(')');
}

// The open chooser shows every file, those without an extension too, so a
// name that exists as it stands is taken as it is; only otherwise is the
// default extension added to a name without one.
class OpenChooser : public QFileDialog {
  public:
    OpenChooser(QWidget* parent, const QString& defaultExtension)
        : QFileDialog(parent), defaultExtension_(defaultExtension) {}

    void accept() override {
        setDefaultSuffix(QString());
        const QStringList asTyped = selectedFiles();
        if (asTyped.size() != 1 || !QFileInfo::exists(asTyped.first()))
            setDefaultSuffix(defaultExtension_);
        QFileDialog::accept();
    }

  private:
    QString defaultExtension_;
};

// The widest name that shows whole, in average characters; longer names are
// elided, as in any file manager.
constexpr int NameColumnCharacters = 30;

// Qt's chooser sizes its detail columns once, before the folder is read, and
// elides the dates. Each time a folder is read the columns after the name
// take the width their entries need and the name takes the rest; the chooser
// grows, within its screen, until they all show.
void ShowColumnsWhole(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!view || !model) return;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, [&dialog, view] {
        QHeaderView* header = view->header();
        int others = 0;
        for (int column = 1; column < header->count(); ++column) {
            if (header->isSectionHidden(column)) continue;
            view->resizeColumnToContents(column);
            others += header->sectionSize(column);
        }
        const int nameWanted =
            std::max(header->sectionSizeHint(0),
                     std::min(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(0),
                              NameColumnCharacters * view->fontMetrics().averageCharWidth()));
        const int shortBy = others + nameWanted - view->viewport()->width();
        int grown = 0;
        if (shortBy > 0) {
            const QRect screen = dialog.screen()->availableGeometry();
            const int frame = dialog.frameGeometry().width() - dialog.width();
            grown = std::clamp(screen.width() - frame - dialog.width(), 0, shortBy);
            dialog.resize(dialog.width() + grown, dialog.height());
            const QRect place = dialog.frameGeometry();
            if (place.right() > screen.right())
                dialog.move(dialog.x() - std::min(place.right() - screen.right(),
                                                  place.left() - screen.left()),
                            dialog.y());
        }
        header->resizeSection(
            0, std::max(header->sectionSizeHint(0), view->viewport()->width() + grown - others));
    });
}

}  // namespace

TOpenSaveDialog::TData::TData(std::uint32_t flags, const char* filter, const char* initialDir,
                              const char* defExt)
    : Flags(flags), InitialDir(initialDir ? initialDir : ""), DefExt(defExt ? defExt : "") {
    const std::vector<std::string> parts = SplitAtBars(filter ? filter : "");
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        Filters.emplace_back(parts[i], parts[i + 1]);
}

TOpenSaveDialog::TOpenSaveDialog(QWidget* parent, TData& data, Purpose purpose)
    : parent_(parent), data_(data), purpose_(purpose) {}

TFileOpenDialog::TFileOpenDialog(QWidget* parent, TData& data)
    : TOpenSaveDialog(parent, data, Purpose::Open) {}

TFileSaveDialog::TFileSaveDialog(QWidget* parent, TData& data)
    : TOpenSaveDialog(parent, data, Purpose::Save) {}

int TOpenSaveDialog::Execute() {
    const QString defaultExtension = QString::fromStdString(data_.DefExt);
    std::unique_ptr<QFileDialog> chooser;
    if (purpose_ == Purpose::Open)
        chooser = std::make_unique<OpenChooser>(parent_, defaultExtension);
    else
        chooser = std::make_unique<QFileDialog>(parent_);
    QFileDialog& dialog = *chooser;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (purpose_ == Purpose::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode((data_.Flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                             : QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    dialog.setDefaultSuffix(defaultExtension);
    ShowColumnsWhole(dialog);

    QStringList nameFilters;
    for (const auto& [description, patterns] : data_.Filters)
        nameFilters << QtNameFilter(description, patterns);
    if (!nameFilters.isEmpty()) dialog.setNameFilters(nameFilters);

    dialog.setDirectory(data_.InitialDir.empty() ? QDir::currentPath()
                                                 : QFile::decodeName(data_.InitialDir.c_str()));
    if (!data_.FileName.empty()) dialog.selectFile(QFile::decodeName(data_.FileName.c_str()));

    if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return IDCANCEL;
    data_.FileName = QFile::encodeName(chosen.first()).toStdString();
    return IDOK;
}
