/*
 * Cuts a PDF into pages by copying its bytes, without drawing anything again. Document::Read finds
 * the cross-reference table from the end of the file, works out where each object lies and locates
 * the Pages node. Page then follows references from the trailer, passing through that node to one
 * kid alone, and Written copies the objects reached under new numbers, with a new table and
 * trailer. Page relies on what Read stored, so Read must have returned true first; Page itself
 * changes nothing in the Document.
 */
#include "paint/PdfPageSplit.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <utility>

namespace {

struct PdfObject {
    std::size_t Start = 0;   // of "N 0 obj"
    std::size_t Length = 0;  // up to the next object or the table
    bool Present = false;
};

// A whole number at `at`, which is moved past it.
std::optional<std::size_t> NumberAt(std::string_view text, std::size_t& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r')) ++at;
    std::size_t value = 0;
    // For an unsigned type from_chars takes neither white space nor a sign, so blanks are passed
    // above and "-1" fails. On failure `at` stays at the first byte that is not a blank.
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    at = static_cast<std::size_t>(end - text.data());
    return value;
}

// Calls `onReference(start, end, number)` for every "N 0 R" in `text`,
// [start, end) being the bytes of N.
template <typename OnReference>
void ForEachReference(std::string_view text, OnReference onReference) {
    // Looks for the fixed tail, then walks back over the digits: in "/Root 12 0 R" it finds the
    // blank after 12 and steps back two bytes. References to other generations are not matched.
    for (std::size_t at = text.find(" 0 R"); at != std::string_view::npos;
         at = text.find(" 0 R", at + 4)) {
        std::size_t start = at;
        while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
        std::size_t from = start;
        if (start == at) continue;
        if (const auto number = NumberAt(text, from)) onReference(start, at, *number);
    }
}

std::vector<std::size_t> References(std::string_view text) {
    std::vector<std::size_t> found;
    ForEachReference(
        text, [&](std::size_t, std::size_t, std::size_t number) { found.push_back(number); });
    return found;
}

// `text` with each reference's number given by `numbers`.
std::string Renumbered(std::string_view text, const std::vector<std::size_t>& numbers) {
    std::string out;
    std::size_t copied = 0;
    ForEachReference(text, [&](std::size_t start, std::size_t end, std::size_t number) {
        out.append(text.substr(copied, start - copied));
        // A number outside the table, or one whose object is not kept, becomes 0, the free entry,
        // which a PDF reader takes as null. With numbers[12] equal to 3, "12 0 R" becomes "3 0 R".
        out += std::to_string(number < numbers.size() ? numbers[number] : 0);
        copied = end;
    });
    out.append(text.substr(copied));
    return out;
}

// Holds views of the caller's bytes, which must outlive it.
class Document {
  public:
    explicit Document(std::string_view pdf) : pdf_(pdf) {}

    bool Read() {
        const std::size_t startxref = pdf_.rfind("startxref");
        if (startxref == std::string_view::npos) return false;
        std::size_t at = startxref + 9;
        const auto table = NumberAt(pdf_, at);
        if (!table || pdf_.compare(*table, 4, "xref") != 0) return false;
        table_ = *table;
        at = table_ + 4;
        const auto first = NumberAt(pdf_, at);
        const auto count = NumberAt(pdf_, at);
        // The section must start at object 0, because the loop below takes an entry's place as its
        // object number.
        if (!first || *first != 0 || !count) return false;
        objects_.resize(*count);
        std::vector<std::size_t> starts;
        for (std::size_t number = 0; number < *count; ++number) {
            const auto offset = NumberAt(pdf_, at);
            const auto generation = NumberAt(pdf_, at);
            while (at < pdf_.size() && pdf_[at] == ' ') ++at;
            if (!offset || !generation || at >= pdf_.size()) return false;
            // A free entry still uses up its number. The letter is stepped past either way, so
            // that the next offset is read from the right place.
            if (pdf_[at++] != 'n') continue;
            if (*offset >= table_) return false;
            objects_[number] = {*offset, 0, true};
            starts.push_back(*offset);
        }
        std::sort(starts.begin(), starts.end());
        if (starts.empty()) return false;
        header_ = starts.front();
        for (PdfObject& object : objects_) {
            if (!object.Present) continue;
            // Table order need not be file order, so an object ends at the next higher start. With
            // starts 15 and 80 and the table at 200, the lengths are 65 and 120.
            const auto next = std::upper_bound(starts.begin(), starts.end(), object.Start);
            object.Length = (next == starts.end() ? table_ : *next) - object.Start;
        }
        const std::size_t trailer = pdf_.find("trailer", table_);
        if (trailer == std::string_view::npos || trailer > startxref) return false;
        trailer_ = pdf_.substr(trailer, startxref - trailer);
        return FindPages();
    }

    std::size_t PageCount() const { return kids_.size(); }

    // The document of page `page` alone.
    std::string Page(std::size_t page) const {
        std::vector<bool> kept(objects_.size(), false);
        std::vector<std::size_t> pending = References(trailer_);
        while (!pending.empty()) {
            const std::size_t number = pending.back();
            pending.pop_back();
            // The test of `kept` ends the walk on cycles, such as a page's /Parent leading back to
            // the Pages node, and takes a shared font once.
            if (number >= objects_.size() || !objects_[number].Present || kept[number]) continue;
            kept[number] = true;
            // Following all the kids would bring in the other pages, so only the wanted one is
            // pushed. `page` must be below PageCount().
            if (number == pages_) {
                pending.push_back(kids_[page]);
                continue;
            }
            const std::vector<std::size_t> more = References(Dictionary(number));
            pending.insert(pending.end(), more.begin(), more.end());
        }
        return Written(kept, page);
    }

  private:
    std::string_view Text(std::size_t number) const {
        return pdf_.substr(objects_[number].Start, objects_[number].Length);
    }

    // An object's text before its stream, whose bytes hold no references.
    std::string_view Dictionary(std::size_t number) const {
        const std::string_view text = Text(number);
        return text.substr(0, text.find("stream\n"));
    }

    // The catalog's Pages node and its kids.
    bool FindPages() {
        const std::vector<std::size_t> roots = References(trailer_.substr(trailer_.find("/Root")));
        if (roots.empty() || roots.front() >= objects_.size()) return false;
        const std::string_view catalog = Dictionary(roots.front());
        const std::size_t pagesKey = catalog.find("/Pages");
        if (pagesKey == std::string_view::npos) return false;
        std::size_t at = pagesKey + 6;
        const auto pages = NumberAt(catalog, at);
        if (!pages || *pages >= objects_.size() || !objects_[*pages].Present) return false;
        pages_ = *pages;
        const std::string_view node = Dictionary(pages_);
        // These offsets count from the node's start. Text and Dictionary begin at the same byte,
        // so OnePageNode can use them on the full text.
        kidsStart_ = node.find("/Kids");
        const std::size_t open = node.find('[', kidsStart_);
        kidsEnd_ = node.find(']', open);
        countStart_ = node.find("/Count");
        constexpr std::size_t None = std::string_view::npos;
        // /Count has to come after the kids' closing bracket, since OnePageNode joins the pieces
        // in that order.
        if (kidsStart_ == None || open == None || kidsEnd_ == None || countStart_ == None ||
            countStart_ < kidsEnd_)
            return false;
        kids_ = References(node.substr(open, kidsEnd_ - open));
        countEnd_ = countStart_ + 6;
        return NumberAt(node, countEnd_).has_value() && !kids_.empty();
    }

    // The Pages node with `page` as its one kid.
    std::string OnePageNode(std::size_t page) const {
        const std::string_view node = Text(pages_);
        std::string text(node.substr(0, kidsStart_));
        text += "/Kids [" + std::to_string(kids_[page]) + " 0 R]";
        text += node.substr(kidsEnd_ + 1, countStart_ - kidsEnd_ - 1);
        text += "/Count 1";
        text += node.substr(countEnd_);
        return text;
    }

    // The kept objects in their order, numbered anew from 1, so that the
    // page's document has no gaps; a stream's bytes are copied as they are.
    std::string Written(const std::vector<bool>& kept, std::size_t page) const {
        std::vector<std::size_t> order;
        for (std::size_t number = 0; number < objects_.size(); ++number)
            if (kept[number]) order.push_back(number);
        // Objects are written in file order but numbered by the order of their old numbers;
        // `offsets`, indexed by new number, ties the two together.
        std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
            return objects_[a].Start < objects_[b].Start;
        });
        std::vector<std::size_t> numbers(objects_.size(), 0);
        std::size_t next = 1;
        // Kept objects 1, 2, 5 and 9 become 1, 2, 3 and 4, and `next` ends at 5, the number of
        // table entries with entry 0 included.
        for (std::size_t number = 0; number < objects_.size(); ++number)
            if (kept[number]) numbers[number] = next++;

        std::string out(pdf_.substr(0, header_));
        std::vector<std::size_t> offsets(next, 0);
        for (const std::size_t number : order) {
            offsets[numbers[number]] = out.size();
            const std::string text =
                number == pages_ ? OnePageNode(page) : std::string(Text(number));
            const std::size_t header = text.find(" 0 obj");
            // Without a stream, find gives npos. Cut to the text's size, it makes the append below
            // add nothing, where npos as a start would throw.
            const std::size_t stream = std::min(text.find("stream\n"), text.size());
            out += std::to_string(numbers[number]);
            out += Renumbered(std::string_view(text).substr(header, stream - header), numbers);
            out.append(text, stream, std::string::npos);
        }
        const std::size_t table = out.size();
        out += "xref\n0 " + std::to_string(next) + "\n";
        Entry(out, 0, 65535, 'f');
        for (std::size_t number = 1; number < next; ++number) Entry(out, offsets[number], 0, 'n');
        std::string trailer = Renumbered(trailer_, numbers);
        // Sought after the renumbering, which can change the trailer's length and so move the key.
        const std::size_t size = trailer.find("/Size");
        std::size_t sizeEnd = size + 5;
        if (size != std::string::npos && NumberAt(trailer, sizeEnd))
            trailer.replace(size, sizeEnd - size, "/Size " + std::to_string(next));
        out += trailer;
        out += "startxref\n" + std::to_string(table) + "\n%%EOF\n";
        return out;
    }

    // One line of the cross-reference table: twenty bytes, numbers padded
    // with zeros.
    static void Entry(std::string& out, std::size_t value, std::size_t generation, char kind) {
        // The template supplies the blanks and the line end; digits go to bytes 0 to 9 and 11 to
        // 15, the letter to byte 17.
        char line[] = "0000000000 00000 n \n";
        Padded(line, 10, value);
        Padded(line + 11, 5, generation);
        line[17] = kind;
        out.append(line, 20);
    }

    static void Padded(char* at, std::size_t width, std::size_t value) {
        // Fills from the last digit back, so 345 in a width of 10 gives 0000000345.
        for (std::size_t i = width; i-- > 0; value /= 10)
            at[i] = static_cast<char>('0' + value % 10);
    }

    std::string_view pdf_;
    std::vector<PdfObject> objects_;
    // The bytes before the first object, which open each page's document too.
    std::size_t header_ = 0;
    std::size_t table_ = 0;
    std::string_view trailer_;
    std::size_t pages_ = 0;
    std::vector<std::size_t> kids_;
    std::size_t kidsStart_ = 0;
    std::size_t kidsEnd_ = 0;
    std::size_t countStart_ = 0;
    std::size_t countEnd_ = 0;
};

}  // namespace

std::vector<std::string> SplitPdfPages(std::string_view pdf) {
    Document document(pdf);
    if (!document.Read()) return {};
    std::vector<std::string> pages;
    pages.reserve(document.PageCount());
    for (std::size_t page = 0; page < document.PageCount(); ++page)
        pages.push_back(document.Page(page));
    return pages;
}
