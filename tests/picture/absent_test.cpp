// SPDX-License-Identifier: GPL-3.0-or-later
// A build without OpenCV: read and import of a picture say that reading pictures is not
// in this build, and everything else is as before.
#include "cli/cli.h"
#include "core/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace gw {
namespace {

// Made absolute before a test moves to its scratch folder (under Wine on another drive).
const std::string kPicture = std::filesystem::absolute(std::filesystem::path(GW_PICTURE_DIR) / "clean-dejavu.png").string();

class NoPictures : public test::InScratchFolder {};

TEST_F(NoPictures, ReadAndImportOfAPictureSaySo) {
    std::ostringstream out, err;
    EXPECT_EQ(runCli({"read", kPicture}, out, err), 1);
    EXPECT_EQ(err.str(), "gridwinkle-cli: reading pictures is not available in this build\n");
    err.str({});
    EXPECT_EQ(runCli({"import", kPicture, "out.qzl"}, out, err), 2);
    EXPECT_EQ(err.str(), "gridwinkle-cli: reading pictures is not available in this build\n");
    EXPECT_FALSE(std::filesystem::exists("out.qzl"));
}

}  // namespace
}  // namespace gw
