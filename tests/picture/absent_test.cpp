// SPDX-License-Identifier: GPL-3.0-or-later
// A build without OpenCV: read and import of a picture say that reading pictures is not
// in this build, and everything else is as before.
#include "cli/cli.h"
#include "core/testsupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace gw {
namespace {

class NoPictures : public test::InScratchFolder {};

TEST_F(NoPictures, ReadAndImportOfAPictureSaySo) {
    std::ostringstream out, err;
    EXPECT_EQ(runCli({"read", std::string(GW_PICTURE_DIR) + "/clean-dejavu.png"}, out, err), 1);
    EXPECT_EQ(err.str(), "gridwinkle-cli: reading pictures is not available in this build\n");
    err.str({});
    EXPECT_EQ(runCli({"import", std::string(GW_PICTURE_DIR) + "/clean-dejavu.png", "out.qzl"}, out, err), 2);
    EXPECT_EQ(err.str(), "gridwinkle-cli: reading pictures is not available in this build\n");
    EXPECT_FALSE(std::filesystem::exists("out.qzl"));
}

}  // namespace
}  // namespace gw
