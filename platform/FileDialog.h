#pragma once
// The standard choosers for a file to open and a file to save, over Qt's own
// file dialog widget (never the desktop's native one, so they behave the same
// everywhere). Both work on one record that outlives them: the name confirmed
// in either is the one the next starts with.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QWidget;

enum : std::uint32_t {
    OFN_HIDEREADONLY = 0x0004,   // no read-only check box (Qt's chooser has none)
    OFN_FILEMUSTEXIST = 0x1000,  // the open chooser accepts existing files only
};

class TOpenSaveDialog {
  public:
    class TData {
      public:
        // `filter` is pairs of a description and its patterns, each ended by
        // a bar: "All Files (*.*)|*.*|"; patterns of one pair are separated by
        // ';'. An empty `initialDir` is the current directory; `defExt` is
        // added, after a dot, to a name typed without an extension.
        TData(std::uint32_t flags, const char* filter, const char* initialDir, const char* defExt);

        std::uint32_t Flags;
        std::vector<std::pair<std::string, std::string>> Filters;  // description, patterns
        std::string InitialDir;
        std::string DefExt;
        // The full path of the last confirmed choice, empty before the first;
        // bytes as the file system spells them.
        std::string FileName;
    };

    virtual ~TOpenSaveDialog() = default;

    // Shows the chooser modally. IDOK: a name was confirmed and its full path
    // is in the record's FileName. IDCANCEL: cancelled, FileName unchanged.
    int Execute();

  protected:
    enum class Purpose { Open, Save };
    TOpenSaveDialog(QWidget* parent, TData& data, Purpose purpose);

  private:
    QWidget* parent_;
    TData& data_;
    Purpose purpose_;
};

class TFileOpenDialog : public TOpenSaveDialog {
  public:
    TFileOpenDialog(QWidget* parent, TData& data);
};

// Asks nothing before an existing file is chosen: whoever writes the file
// asks whether to replace it.
class TFileSaveDialog : public TOpenSaveDialog {
  public:
    TFileSaveDialog(QWidget* parent, TData& data);
};
