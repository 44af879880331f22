// SPDX-License-Identifier: GPL-3.0-or-later
// The contact addresses' header, written for awkward values, gives them back
// byte for byte, in a caption and a target alike.
#include <gtest/gtest.h>

#include <string>

#include "res/contact_addresses.h"

namespace {

const std::string kLong(600, 'x');
// As tests/contact/CMakeLists.txt sets them; "\xC3\xA9" is U+00E9 in UTF-8.
const std::string kEmail = "c:\\temp\"q\"'\xC3\xA9'=" + kLong + "@x.example";
const std::string kWeb = "https://x.example/\"q\"/c:\\temp/\\\\/??-/\xC3\xA9/" + kLong + "?a=1&b=$(id)";

TEST(ContactAddresses, ComeThroughAsWritten) {
  EXPECT_EQ(std::string(CONTACT_EMAIL_ADDRESS), kEmail);
  EXPECT_EQ(std::string(CONTACT_WEB_ADDRESS), kWeb);
  EXPECT_EQ(sizeof(CONTACT_EMAIL_ADDRESS), kEmail.size() + 1);
}

TEST(ContactAddresses, JoinOtherLiterals) {
  EXPECT_EQ(std::string("mailto:" CONTACT_EMAIL_ADDRESS), "mailto:" + kEmail);
  EXPECT_EQ(std::string("Click Here to Visit:  " CONTACT_WEB_ADDRESS "7"), "Click Here to Visit:  " + kWeb + "7");
}

}  // namespace
