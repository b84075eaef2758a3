#include "journal/CsvText.h"

namespace {
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

class RecordSplitter {
  public:
    explicit RecordSplitter(std::string_view text) : text_(text) {
        if (text_.substr(0, ByteOrderMark.size()) == ByteOrderMark) at_ = ByteOrderMark.size();
    }

    bool Split(std::vector<CsvRecord>& records, long& brokenAt) {
        while (at_ < text_.size()) {
            CsvRecord record{line_, {}};
            if (!ReadRecord(record.Cells)) {
                brokenAt = record.Line;
                return false;
            }
            if (!(record.Cells.size() == 1 && record.Cells[0].empty() && !quotedAlone_))
                records.push_back(std::move(record));
        }
        return true;
    }

  private:
    bool ReadRecord(std::vector<std::string>& cells) {
        quotedAlone_ = false;
        for (;;) {
            std::string& cell = cells.emplace_back();
            const bool quoted = at_ < text_.size() && text_[at_] == '"';
            if (quoted && !ReadQuoted(cell)) return false;
            if (!quoted) ReadPlain(cell);
            quotedAlone_ = quoted && cells.size() == 1;
            if (at_ >= text_.size()) return true;
            const char next = text_[at_++];
            if (next == ',') continue;
            if (next == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
            if (next == '\r' || next == '\n') {
                ++line_;
                return true;
            }
            return false;
        }
    }

    void ReadPlain(std::string& cell) {
        while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '\n' && text_[at_] != '\r')
            cell += text_[at_++];
    }

    bool ReadQuoted(std::string& cell) {
        for (++at_; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '"' && at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                cell += '"';
                ++at_;
            } else if (c == '"') {
                ++at_;
                return at_ >= text_.size() || text_[at_] == ',' || text_[at_] == '\n' ||
                       text_[at_] == '\r';
            } else {
                if (c == '\n') ++line_;
                cell += c;
            }
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    long line_ = 1;
    bool quotedAlone_ = false;  // the record's one cell was quoted: "" is no empty line
};
}  // namespace

bool SplitCsvRecords(std::string_view text, std::vector<CsvRecord>& records, long& brokenAt) {
    return RecordSplitter(text).Split(records, brokenAt);
}

void AppendCsvText(std::string& line, std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        line += cell;
        return;
    }
    line += '"';
    for (const char c : cell) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}
