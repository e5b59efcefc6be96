// SPDX-FileCopyrightText: The Wirepane authors
// SPDX-License-Identifier: MIT
#include "backend/network/address_secrets.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wirepane {
namespace {

TEST(AddressSecrets, AreTakenOutAndPutBackAndShownAsDots) {
    struct Case {
        QString given;
        QString kept;
        QString authorisation;
        QString parameters;
        QString shown;  // of what is kept
    };
    const Case cases[] = {
        {u"https://example.org/a?b=1&keyword=x&code=2330"_s,
         u"https://example.org/a?b=1&keyword=x&code=2330"_s,
         {},
         {},
         u"https://example.org/a?b=1&keyword=x&code=2330"_s},
        {u"https://ann:p%40ss@example.org/feed#part"_s,
         u"https://example.org/feed"_s,
         u"ann:p@ss"_s,
         {},
         u"https://example.org/feed"_s},
        {u"https://example.org/feed?a=1&token=x%26y&b=2"_s,
         u"https://example.org/feed?a=1&token=&b=2"_s,
         {},
         u"token=x%26y"_s,
         u"https://example.org/feed?a=1&token=••••&b=2"_s},
        {u"http://u@example.org:8080/?X-Api-Key=1&API_KEY=2&sid=3"_s,
         u"http://example.org:8080/?X-Api-Key=&API_KEY=&sid="_s, u"u:"_s, u"X-Api-Key=1&API_KEY=2&sid=3"_s,
         u"http://example.org:8080/?X-Api-Key=••••&API_KEY=••••&sid=••••"_s},
        {u"https://example.org/?key=1&key=2"_s,
         u"https://example.org/?key=&key="_s,
         {},
         u"key=1&key=2"_s,
         u"https://example.org/?key=••••&key=••••"_s},
    };
    for (const Case& each : cases) {
        const QUrl given(each.given);
        const SplitAddress split = withoutSecrets(given);
        EXPECT_EQ(split.address.toString(QUrl::FullyEncoded), each.kept);
        EXPECT_EQ(split.secret, (SourceSecret{each.authorisation, each.parameters}));
        EXPECT_EQ(shownAddress(split.address), each.shown);
        EXPECT_EQ(SourceSecret::parse(split.secret.text()), split.secret);
        EXPECT_EQ(withParameters(split.address, split.secret.parameters),
                  given.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment));
        EXPECT_TRUE(withoutSecrets(split.address).secret.isEmpty()) << each.given.toStdString();
    }
    EXPECT_EQ(shownAddress(QUrl(u"https://ann:secret@example.org/?token=x"_s)),
              u"https://••••@example.org/?token=••••"_s);
}

}  // namespace
}  // namespace wirepane
