// Outputs in a folder that other users share: another user's link there is
// never followed, and nothing another user puts at the fresh file's name
// stops a save. Where the folder is not shared, what blocks the fresh
// file's one name is named.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliFixture.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/Unprivileged.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

namespace fs = std::filesystem;

// The user id that Linux systems commonly give to "nobody". The expected messages spell out that
// user's name, so the system has to know the account by it.
constexpr uid_t Nobody = 65534;

// One row is enough: these tests look at where the output goes, not at the amounts.
const std::string KRoster = "Name,StraightHours,HourlyRate\nAda,40,10\n";

// The three commands that save a file. The suites combine them with their cases, so each rule is
// tried on every one of them.
enum class Command { Batch, Calc, Report };

// The command that saves `out`, reading `input` where it reads a file: a
// roster for batch, a pay file for report.
std::vector<std::string> Saving(Command command, const std::string& input, const std::string& out) {
    // No default label, so a compiler that checks switches over enums can point out a new command.
    // Calc leaves the switch for the return at the end, which gives every path a value.
    switch (command) {
        case Command::Batch:
            return {"batch", input, "-o", out};
        case Command::Calc:
            break;
        case Command::Report:
            return {"report", input, "--pdf", out};
    }
    // calc takes its inputs from the command line, so `input` goes unused here.
    return {"calc", "StraightHours=40", "-o", out};
}

// Ends the names of the combined tests, which must differ from one command to the next.
std::string CommandName(Command command) {
    switch (command) {
        case Command::Batch:
            return "Batch";
        case Command::Calc:
            break;
        case Command::Report:
            return "Report";
    }
    return "Calc";
}

// Base of the suites that save through the tool, and the fixture of one plain test below.
class SavingTest : public CliTest {
  protected:
    // A file for `command` to read, in the scratch folder.
    std::string Input(Command command) const {
        // Writes into the scratch folder itself, so a test that compares that folder's listing has
        // to call this before it takes the first one.
        if (command == Command::Report) return WriteFile("week.pt7", KWorkedExampleFile);
        return WriteFile("r.csv", KRoster);
    }
};

// Who made the link and who owns the folder decide whether the link is followed; whether its
// target exists must make no difference.
struct LinkCase {
    const char* Name;
    bool LinkByNobody;    // else by root, who runs the tool
    bool FolderOfNobody;  // else root's
    bool Dangling;        // the link leads to a file yet to be made
    // The expected outcome: the save reaches the target, or it fails and leaves everything as it
    // was.
    bool Followed;
};

// Takes a tuple because each link case is run with each command.
class SharedLinks : public SavingTest,
                    public ::testing::WithParamInterface<std::tuple<LinkCase, Command>> {};

// The shared folder is sticky and open to all (1777), as /tmp is; the link
// leads into root's own folder.
TEST_P(SharedLinks, AreFollowedOnlyWhenTheFollowerOrTheFolderOwnerMadeThem) {
    // Giving the folder to another user and making a link as another user both take root's rights,
    // so other users skip the test.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to be the other user's victim";
    const LinkCase& c = std::get<0>(GetParam());
    const Command command = std::get<1>(GetParam());
    // Lets another user pass through the scratch folder to "shared" without being able to list it.
    // The bits are added, so the owner's rights stay.
    fs::permissions(scratch_, fs::perms::others_exec | fs::perms::group_exec,
                    fs::perm_options::add);
    const fs::path shared = scratch_ / "shared";
    const fs::path own = scratch_ / "own";
    fs::create_directory(shared);
    fs::create_directory(own);
    // Set by chmod because create_directory gives no sticky bit and its mode is narrowed by the
    // umask.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    if (c.FolderOfNobody) {
        ASSERT_EQ(::chown(shared.c_str(), Nobody, Nobody), 0);
    }
    // Closed to all but root, so a change in here can only come from the tool that root runs.
    // Making a link needs no access to its target.
    ASSERT_EQ(::chmod(own.c_str(), 0700), 0);
    const std::string target = (own / "secret").string();
    // The text marks the file as untouched. A dangling case leaves the target out, to see whether
    // the tool would create it.
    if (!c.Dangling) WriteBytes(target, "root's own");
    const std::string link = (shared / "res.csv").string();

    if (c.LinkByNobody) {
        // A link belongs to the user who makes it, so the call itself has to run as nobody. The
        // lambda's 0 or 1 comes back as the verdict beside the helper's own two codes.
        const int verdict = RunUnprivileged({shared.string()}, [&] {
            return ::symlink(target.c_str(), link.c_str()) == 0 ? 0 : 1;
        });
        // These two verdicts mean the scene could not be set on this machine, so the test is
        // skipped; any other verdict but 0 is a failure.
        if (verdict == CannotDropRights) GTEST_SKIP() << "cannot become an unprivileged user";
        if (verdict == CannotReach) GTEST_SKIP() << "nobody cannot reach " << shared;
        ASSERT_EQ(verdict, 0);
    } else {
        ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    }

    const ProcessResult result = Cli(Saving(command, Input(command), link));
    if (c.Followed) {
        EXPECT_EQ(result.ExitStatus, 0) << result.Err;
        // The old text is gone from the target, so the save went through the link.
        EXPECT_NE(ReadFile(target), "root's own");
        EXPECT_TRUE(fs::exists(target));
    } else {
        // The message is compared whole, as it has to name the link and its owner for the user to
        // act on it.
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Err, "quorvel-cli: cannot write \"" + link + "\": the link \"" + link +
                                  "\" belongs to user \"nobody\", and a shared folder's link is "
                                  "followed only when it is yours or the folder owner's\n");
        if (c.Dangling) {
            // A refused save must not create the file that the link points to.
            EXPECT_FALSE(fs::exists(target));
        } else {
            EXPECT_EQ(ReadFile(target), "root's own");
        }
    }
    // Holds for both outcomes: the link is neither replaced by a file nor removed, and nothing
    // else is left beside it in the folder.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_THAT(Listing(shared), ElementsAre("res.csv"));
}

// Four links by three commands make twelve tests. Nobody's link is refused in root's folder but
// followed in nobody's own, since there the folder's owner made it. Linux applies the same rule to
// sticky folders open to all under fs.protected_symlinks.
INSTANTIATE_TEST_SUITE_P(
    Cli, SharedLinks,
    ::testing::Combine(::testing::Values(LinkCase{"AnotherUsersLink", true, false, false, false},
                                         LinkCase{"AnotherUsersDanglingLink", true, false, true,
                                                  false},
                                         LinkCase{"OwnLink", false, false, false, true},
                                         LinkCase{"FolderOwnersLink", true, true, false, true}),
                       ::testing::Values(Command::Batch, Command::Calc, Command::Report)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).Name) + CommandName(std::get<1>(info.param));
    });

// The outputs of batch that name a path, as single files or as one file per row.
enum class Option { Results, Pdf, Register, PdfEach, PayFileEach };

// Here the link stands for a folder on the way to the output, not for the output itself.
struct FolderLinkCase {
    const char* Name;
    Option Output;
    const char* Made;  // the output's name below the scratch folder
};

// The arguments of a batch run that writes `made` as `output`, and the
// output's file as the run names it.
std::vector<std::string> Writing(Option output, const std::string& roster,
                                 const std::string& made) {
    // "-o -" keeps the results out of the folder, so the PDF or the register is the output that
    // meets the link.
    switch (output) {
        case Option::Results:
            return {"batch", roster, "-o", made};
        case Option::Pdf:
            return {"batch", roster, "-o", "-", "--pdf", made};
        case Option::Register:
            return {"batch", roster, "-o", "-", "--register", made};
        case Option::PdfEach:
            return {"batch", roster, "--pdf-each", made};
        case Option::PayFileEach:
            break;
    }
    return {"batch", roster, "--payfile-each", made};
}

// Not combined with Command, since the patterns with {Dept} and {Id} belong to batch alone.
class SharedFolderLinks : public SavingTest, public ::testing::WithParamInterface<FolderLinkCase> {
  protected:
    // Makes `link` nobody's link to `target`; false when nobody cannot.
    bool NobodysLink(const fs::path& target, const fs::path& link) {
        // Any verdict but 0 comes back as false, so the caller skips whether the rights, the way
        // there or the link itself was the trouble.
        const int verdict = RunUnprivileged({link.parent_path().string()}, [&] {
            return ::symlink(target.c_str(), link.c_str()) == 0 ? 0 : 1;
        });
        return verdict == 0;
    }
};

// Nobody's link "shared/Shop" leads into root's own folder, which holds the
// files the run would name there; root's own link "mine" leads to
// "shared/Shop" in turn. A folder of either name is refused as the name
// would be, whichever output names it.
TEST_P(SharedFolderLinks, OfAnotherUserAreRefusedAtEveryFolderOfAName) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to be the other user's victim";
    const FolderLinkCase& c = GetParam();
    fs::permissions(scratch_, fs::perms::others_exec | fs::perms::group_exec,
                    fs::perm_options::add);
    const fs::path shared = scratch_ / "shared";
    const fs::path victim = scratch_ / "victim";
    fs::create_directory(shared);
    fs::create_directory(victim);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(victim.c_str(), 0700), 0);
    // Every name a case would write is already there. An overwritten file shows in its text and an
    // added one in the listing, so both kinds of damage are seen.
    for (const char* name : {"7.PT7", "7.pdf", "res.csv", "res.pdf", "reg.csv"})
        WriteBytes((victim / name).string(), "root's own");
    if (!NobodysLink(victim, shared / "Shop")) GTEST_SKIP() << "nobody cannot make the link";
    // This link is root's own and would be followed by itself; the refusal has to come from
    // "shared/Shop", the next link on the way.
    fs::create_symlink(shared / "Shop", scratch_ / "mine");
    const std::vector<std::string> before = Listing(victim);
    // The row fills the patterns: {Dept} becomes Shop, which is the link's name, and {Id} becomes
    // 7.
    const std::string roster =
        WriteFile("r.csv", "Id,Dept,StraightHours,HourlyRate\n7,Shop,40,10\n");
    const std::string made = Path(c.Made);

    const ProcessResult result = Cli(Writing(c.Output, roster, made));
    // The link blamed is the same for all cases, even where the name given starts with "mine".
    const std::string link = Path("shared/Shop");
    EXPECT_EQ(result.ExitStatus, 1) << result.Err;
    // Only the end is compared, because the start names the output, which differs from case to
    // case.
    EXPECT_THAT(result.Err,
                ::testing::EndsWith("\": the link \"" + link +
                                    "\" belongs to user \"nobody\", and a shared folder's link "
                                    "is followed only when it is yours or the folder owner's\n"));
    EXPECT_THAT(Listing(victim), ElementsAreArray(before));
    for (const std::string& name : before)
        EXPECT_EQ(ReadFile((victim / name).string()), "root's own");
}

// In the last case the way leaves the link again by "..": Shop leads to "victim", its parent is
// the scratch folder, and "victim/reg.csv" follows. The link was still passed, so it is refused.
// Shortening the name as text would drop Shop and miss that.
INSTANTIATE_TEST_SUITE_P(
    Cli, SharedFolderLinks,
    ::testing::Values(
        FolderLinkCase{"PayFileEachInTheLinksFolder", Option::PayFileEach,
                       "shared/{Dept}/{Id}.PT7"},
        FolderLinkCase{"PdfEachInTheLinksFolder", Option::PdfEach, "shared/{Dept}/{Id}.pdf"},
        FolderLinkCase{"PayFileEachThroughOwnLink", Option::PayFileEach, "mine/{Id}.PT7"},
        FolderLinkCase{"ResultsInTheLinksFolder", Option::Results, "shared/Shop/res.csv"},
        FolderLinkCase{"ResultsThroughOwnLink", Option::Results, "mine/res.csv"},
        FolderLinkCase{"PdfInTheLinksFolder", Option::Pdf, "shared/Shop/res.pdf"},
        FolderLinkCase{"RegisterInTheLinksFolder", Option::Register, "shared/Shop/reg.csv"},
        FolderLinkCase{"RegisterBelowTheLink", Option::Register, "shared/Shop/../victim/reg.csv"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Root's own link there is followed as a folder too, and so is a chain of
// own links.
TEST_F(SavingTest, OwnLinksAsFoldersOfASharedFolderAreFollowed) {
    // The chown below needs root as well.
    if (::geteuid() != 0) GTEST_SKIP() << "the folder would be shared with root";
    const fs::path shared = scratch_ / "shared";
    const fs::path own = scratch_ / "own";
    fs::create_directory(shared);
    fs::create_directory(own);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    // With nobody as the folder's owner, root's link can only be accepted because it belongs to
    // the user who follows it.
    ASSERT_EQ(::chown(shared.c_str(), Nobody, Nobody), 0);
    fs::create_symlink(own, shared / "Shop");
    // "mine" leads to "shared/Shop", which leads to "own", so the results pass two links and the
    // pay file one.
    fs::create_symlink(shared / "Shop", scratch_ / "mine");
    const std::string roster =
        WriteFile("r.csv", "Id,Dept,StraightHours,HourlyRate\n7,Shop,40,10\n");
    const ProcessResult result = Cli({"batch", roster, "-o", Path("mine/res.csv"), "--payfile-each",
                                      Path("shared/{Dept}/{Id}.PT7")});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    // Both outputs arrive in the folder at the end of the links, and no fresh file stays beside
    // them.
    EXPECT_THAT(Listing(own), ElementsAre("7.PT7", "res.csv"));
}

// The kinds of thing that can occupy the fresh file's name.
enum class Blocker { Link, Folder, Pipe, LockedFile };

struct BlockerCase {
    const char* Name;
    Blocker What;
    // The system's text for the error, as glibc words it.
    const char* Reason;
};

// Something at ".res.csv.quorvel-new", made by a user who may write the
// folder; `locked` holds the lock of a file there.
void Block(const fs::path& folder, Blocker what, int& locked) {
    // Built from the output's name "res.csv", so the tests using it have to save under that name,
    // the report's PDF included.
    const fs::path fresh = folder / ".res.csv.quorvel-new";
    switch (what) {
        case Blocker::Link:
            // Dangles on purpose: the name is taken although nothing can be opened through it.
            fs::create_symlink("/nowhere", fresh);
            return;
        case Blocker::Folder:
            fs::create_directory(fresh);
            return;
        // No one ever reads from this pipe, and a non-blocking open for writing fails on such a
        // pipe.
        case Blocker::Pipe:
            ::mkfifo(fresh.c_str(), 0600);
            return;
        case Blocker::LockedFile:
            // The descriptor goes to the caller, because the lock lasts only while it is open.
            // O_CLOEXEC keeps it out of the tool's process, so the test alone holds the lock.
            locked = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            ::flock(locked, LOCK_EX);
            return;
    }
}

// Needs no second user: the blocker is made by the user who runs the tests.
class BlockedFreshNames : public SavingTest,
                          public ::testing::WithParamInterface<std::tuple<BlockerCase, Command>> {
  protected:
    // Closing the descriptor gives up the lock; the base class then does its own cleaning up.
    void TearDown() override {
        if (locked_ >= 0) ::close(locked_);
        SavingTest::TearDown();
    }
    // Stays -1 for the blockers that open no file, and TearDown then closes nothing.
    int locked_ = -1;
};

// The scratch folder is used as it is, without the 1777 mode that the next test sets on its own
// folder.
TEST_P(BlockedFreshNames, AreNamedWhereTheFolderIsNotShared) {
    const BlockerCase& c = std::get<0>(GetParam());
    const Command command = std::get<1>(GetParam());
    const std::string input = Input(command);
    const std::string out = WriteFile("res.csv", "old results");
    Block(scratch_, c.What, locked_);
    // Taken after the input, the old output and the blocker are in place, so the comparison at the
    // end sees only what the tool changed.
    const std::vector<std::string> before = Listing(scratch_);
    const ProcessResult result = Cli(Saving(command, input, out));
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "quorvel-cli: cannot write \"" + out + "\" through its fresh file \"" +
                              Path(".res.csv.quorvel-new") + "\": " + c.Reason + "\n");
    // A failed save keeps the old output whole, and the blocker is not cleared away either.
    EXPECT_EQ(ReadFile(out), "old results");
    EXPECT_THAT(Listing(scratch_), ElementsAreArray(before));
}

TEST_P(BlockedFreshNames, StopNoSaveInASharedFolder) {
    const BlockerCase& c = std::get<0>(GetParam());
    const fs::path shared = scratch_ / "shared";
    fs::create_directory(shared);
    // This mode is what separates this test from the one before it; blockers and commands are the
    // same.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const Command command = std::get<1>(GetParam());
    const std::string input = Input(command);
    // Needs the folder made above, as the file goes inside it.
    const std::string out = WriteFile("shared/res.csv", "old results");
    Block(shared, c.What, locked_);
    const std::vector<std::string> before = Listing(shared);
    const ProcessResult result = Cli(Saving(command, input, out));
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_NE(ReadFile(out), "old results");
    // The save got past the blocked name, yet the listing is the same: the blocker is still there
    // and no other fresh file remains.
    EXPECT_THAT(Listing(shared), ElementsAreArray(before));
}

// Four blockers by three commands, run through both tests above. The reasons are the texts of
// EEXIST, EISDIR, ENXIO and EAGAIN, and matter to the first test alone, since the second expects
// no error.
INSTANTIATE_TEST_SUITE_P(
    Cli, BlockedFreshNames,
    ::testing::Combine(::testing::Values(BlockerCase{"Link", Blocker::Link, "File exists"},
                                         BlockerCase{"Folder", Blocker::Folder, "Is a directory"},
                                         BlockerCase{"Pipe", Blocker::Pipe,
                                                     "No such device or address"},
                                         BlockerCase{"LockedFile", Blocker::LockedFile,
                                                     "Resource temporarily unavailable"}),
                       ::testing::Values(Command::Batch, Command::Calc, Command::Report)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).Name) + CommandName(std::get<1>(info.param));
    });

}  // namespace
