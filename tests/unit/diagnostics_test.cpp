/*
 * Checks how report and reportPlain lay out a diagnostic line, count it and set the exit status,
 * with CapturedCompiler collecting what would be printed. The number passed decides the label and
 * the leading digit. Switches can silence a warning, and demoted mode shows errors as warnings.
 * Fatal numbers, unknown warning numbers and the 257th diagnostic throw FatalError.
 */
#include <gtest/gtest.h>

#include "test_support.h"

namespace xq32 {
namespace {

using test::CapturedCompiler;

TEST(Diagnostics, LineLayoutAndCodes) {
    CapturedCompiler cc;
    cc->files.names = {"main.s", "common.inc"};
    // The fourth argument comes first in the parentheses; 7 prints as Note 0007, 105 as Warning
    // 1105 and 217 as Error 2217.
    report(cc->diag, "a note", 5, 12, 0, 7);
    report(cc->diag, "String truncated", 1, 2, 0, 105);
    // This is the only diagnostic with file 1, and a File line with its name appears just before
    // it.
    report(cc->diag, "type mismatch error", 5, 12, 1, 217);
    EXPECT_EQ(cc.output, "Note    0007  (12,5)     a note\n"
                         "Warning 1105  (2,1)      String truncated\n"
                         "File: common.inc\n"
                         "Error   2217  (12,5)     type mismatch error\n");
    EXPECT_EQ(cc->diag.exitStatus, 2);
    EXPECT_EQ(cc->diag.errors, 1);
    EXPECT_EQ(cc->diag.reported, 3);
}

TEST(Diagnostics, PositionTextIsTwelveCharacters) {
    CapturedCompiler cc;
    cc->files.names = {"main.s"};
    // The position is padded or cut to a fixed width, so (12345,6789) loses its closing
    // parenthesis and the message follows with no space.
    report(cc->diag, "x", 678, 12345, 0, 1);
    report(cc->diag, "y", 6789, 12345, 0, 1);
    reportPlain(cc->diag, "z", 1);
    EXPECT_EQ(cc.output, "Note    0001  (12345,678)x\n"
                         "Note    0001  (12345,6789y\n"
                         "Note    0001  (0,0)      z\n");
}

TEST(Diagnostics, SwitchedOffWarningIsNeitherShownNorCounted) {
    CapturedCompiler cc;
    cc->diag.switches[static_cast<size_t>(findWarning("stringtruncated"))] = false;
    reportPlain(cc->diag, "String truncated", 105);
    EXPECT_EQ(cc.output, "");
    EXPECT_EQ(cc->diag.reported, 0);
    EXPECT_EQ(cc->diag.exitStatus, 0);
}

TEST(Diagnostics, ExitStatusFollowsTheHighestSeverity) {
    CapturedCompiler notes;
    // A note leaves status 0; a warning raises it to 1 and a later note does not lower it.
    reportPlain(notes->diag, "n", 3);
    EXPECT_EQ(notes->diag.exitStatus, 0);
    CapturedCompiler warnings;
    reportPlain(warnings->diag, "w", 101);
    reportPlain(warnings->diag, "n", 3);
    EXPECT_EQ(warnings->diag.exitStatus, 1);
}

TEST(Diagnostics, FatalThrowsAfterShowingTheMessage) {
    CapturedCompiler cc;
    EXPECT_THROW(reportPlain(cc->diag, "Disk full", 314), FatalError);
    EXPECT_EQ(cc.output, "Error   2314  (0,0)      Disk full\n");
    EXPECT_EQ(cc->diag.exitStatus, 2);
}

TEST(Diagnostics, DemotedModeShowsErrorsAsWarningsAndGoesOn) {
    CapturedCompiler cc;
    cc->diag.demoted = true;
    EXPECT_NO_THROW(reportPlain(cc->diag, "Error writing file 'x'", 320));
    EXPECT_EQ(cc.output, "Warning 1320  (0,0)      Error writing file 'x'\n");
    // The error still counts in errors, but the status is 1, as for a warning.
    EXPECT_EQ(cc->diag.errors, 1);
    EXPECT_EQ(cc->diag.exitStatus, 1);
}

TEST(Diagnostics, UnknownWarningNumberIsAnInternalError) {
    CapturedCompiler cc;
    EXPECT_THROW(reportPlain(cc->diag, "x", 150), FatalError);
    EXPECT_NE(cc.output.find("2347"), std::string::npos);
    EXPECT_NE(cc.output.find("Warning index out of range"), std::string::npos);
}

TEST(Diagnostics, TheLimitEndsTheRunAfterThe257th) {
    CapturedCompiler cc;
    // 256 diagnostics pass without the limit message; the 257th is printed, then the limit line,
    // then the throw.
    for (int i = 0; i < 256; ++i)
        reportPlain(cc->diag, "e", 205);
    EXPECT_EQ(cc.output.find("Too many"), std::string::npos);
    EXPECT_THROW(reportPlain(cc->diag, "e", 205), FatalError);
    EXPECT_NE(cc.output.find("Error   2205  (0,0)      e\nToo many warnings/errors\n"),
              std::string::npos);
}

// The limit ends the run unfinished: a failure even with warnings or notes only.
TEST(Diagnostics, LimitEndsWithStatusTwoWhateverTheDiagnostics) {
    for (int number : {1, 101}) {
        CapturedCompiler cc;
        for (int i = 0; i < 256; ++i)
            reportPlain(cc->diag, "w", number);
        EXPECT_LT(cc->diag.exitStatus, 2);
        EXPECT_THROW(reportPlain(cc->diag, "w", number), FatalError);
        EXPECT_EQ(cc->diag.exitStatus, 2) << number;
    }
}

} // namespace
} // namespace xq32
