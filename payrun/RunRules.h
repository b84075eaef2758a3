#pragma once
// The check's rules that a paying run keeps too, so that a run stops where
// its check finds a problem: the key, whose repeat stops the run at the
// later row; each row's warnings, told as the run goes on or, when strict,
// stopping it at their row; after the last row, the warnings that need the
// whole roster, told or, when strict, stopping the run before any output is
// committed. A column whose cells are read as text (the register's groups)
// stops the run at a cell that is not UTF-8.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "payrun/Finding.h"
#include "payrun/KeyRule.h"
#include "payrun/RowRule.h"
#include "payrun/StateTaxFractions.h"

class RunRules final : public RowRule {
  public:
    // `told`, when set, hears each warning that does not stop the run; it
    // outlives the rules.
    RunRules(const std::optional<std::string>& key, bool strict,
             const std::function<void(const Finding&)>& told);

    // Binds the key to the header's `names`: false when none names it.
    bool Bind(const std::vector<std::string_view>& names);
    // Each row's cell of `column`, named `name`, must be UTF-8 text.
    void RequireText(std::size_t column, std::string name);

    std::optional<Refusal> Refused(long line, const std::vector<std::string_view>& cells,
                                   const RosterRow& row) override;

    // After the last row: the first warning of the whole roster when
    // strict, which stops the run; else each is told, and none comes back.
    std::optional<Finding> Finish();

  private:
    void Tell(const Finding& finding) const;

    struct TextColumn {
        std::size_t Index;
        std::string Name;
    };

    std::optional<KeyRule> key_;
    std::vector<TextColumn> textColumns_;
    bool strict_;
    const std::function<void(const Finding&)>& told_;
    StateTaxFractions fractions_;
    std::vector<std::string> warnings_;
};
