// SPDX-FileCopyrightText: The Wirepane authors
// SPDX-License-Identifier: MIT
// "wirepane source": the list of sources, as scripts use it.
#include "tests/support/qt_printers.h"
#include "tests/terminal/program/program_runner.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wirepane::test {
namespace {

class SourceCommand : public testing::Test {
protected:
    // Secrets go where the test's files go: without a bus there is no keychain.
    SourceCommand() {
        qputenv("XDG_DATA_HOME", scratch.path(u"data"_s).toLocal8Bit());
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    ~SourceCommand() override {
        for (const auto& [name, value] : before)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

    ProgramOutcome run(const QStringList& arguments) const {
        return runProgram(QStringList{u"source"_s} + arguments +
                          QStringList{u"--store"_s, scratch.path(u"news"_s)});
    }
    // The addresses of the list in its order, a "-" before those that are paused.
    QString listed() const {
        QStringList addresses;
        for (const QString& line : run({u"list"_s, u"--json"_s}).out.split(u'\n', Qt::SkipEmptyParts)) {
            const QJsonObject source = QJsonDocument::fromJson(line.toUtf8()).object();
            addresses +=
                (source["paused"_L1].toBool() ? u"-"_s : QString()) + source["address"_L1].toString();
        }
        return addresses.join(u' ');
    }
    QString added(const QStringList& arguments) const {
        const ProgramOutcome outcome = run(QStringList{u"add"_s} + arguments);
        EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
        return outcome.out.trimmed();
    }

    Scratch scratch;
    std::vector<std::pair<const char*, QByteArray>> before{
        {"XDG_DATA_HOME", qgetenv("XDG_DATA_HOME")},
        {"DBUS_SESSION_BUS_ADDRESS", qgetenv("DBUS_SESSION_BUS_ADDRESS")}};
};

TEST_F(SourceCommand, TheListIsChangedAndKept) {
    EXPECT_EQ(run({u"list"_s}).out, QString());
    const QString one =
        added({u"https://one.example/feed"_s, u"--title"_s, u"One"_s, u"--interval"_s, u"60"_s});
    const QString two = added({u"http://127.0.0.1:8000/a.json"_s, u"--kind"_s, u"table"_s, u"--mapping"_s,
                               u"exchange_announcements"_s});
    ASSERT_NE(one, two);
    EXPECT_EQ(run({u"pause"_s, one}).status, 0);
    EXPECT_EQ(run({u"move"_s, two, u"1"_s}).status, 0);
    EXPECT_EQ(listed(), u"http://127.0.0.1:8000/a.json -https://one.example/feed"_s);
    EXPECT_EQ(run({u"resume"_s, one}).status, 0);
    EXPECT_EQ(run({u"remove"_s, two}).status, 0);
    EXPECT_EQ(listed(), u"https://one.example/feed"_s);
    EXPECT_EQ(run({u"remove"_s, two}).status, 2);
    EXPECT_TRUE(run({u"list"_s}).out.contains(u"One  https://one.example/feed"_s));
}

TEST_F(SourceCommand, ListsOfFeedsComePausedAndGoWithoutSecrets) {
    const QString list = scratch.write(u"list.opml"_s, R"(<opml version="2.0"><body>
        <outline text="A" xmlUrl="https://a.example/?b=1&amp;token=geheim"/><outline xmlUrl="file:///etc/passwd"/>
        <outline text="C" xmlUrl="https://ann:geheim@c.example/"/></body></opml>)");
    EXPECT_EQ(run({u"import"_s, list}).out, u"2 added, paused; 0 in the list already; 1 left out\n"_s);
    EXPECT_EQ(run({u"import"_s, list}).out, u"0 added, paused; 2 in the list already; 1 left out\n"_s);
    EXPECT_EQ(listed(), u"-https://a.example/?b=1&token= -https://c.example/"_s);
    const QString written = scratch.path(u"out.opml"_s);
    ASSERT_EQ(run({u"export"_s, written}).status, 0);
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("https://c.example/"));
    for (const QString& kept : {written, scratch.path(u"news"_s), scratch.path(u"news-wal"_s)}) {
        QFile where(kept);
        EXPECT_TRUE(!where.open(QIODevice::ReadOnly) || !where.readAll().contains("geheim"))
            << kept.toStdString();
    }
}

TEST_F(SourceCommand, WhatIsWrongIsSaidAndChangesNothing) {
    const QString secret = scratch.write(u"secret"_s, "geheim");
    const QList<QStringList> commands{
        {},
        {u"frobnicate"_s},
        {u"add"_s},
        {u"add"_s, u"gopher://a.example/"_s},
        {u"add"_s, u"https://a.example/"_s, u"--kind"_s, u"telex"_s},
        {u"add"_s, u"https://a.example/"_s, u"--interval"_s, u"14"_s},
        {u"add"_s, u"https://a.example/"_s, u"--sign-in"_s, u"basic"_s},
        {u"add"_s, u"https://a.example/"_s, u"--sign-in"_s, u"header"_s, u"--secret-file"_s, secret},
        {u"pause"_s, u"none"_s},
        {u"move"_s, u"none"_s, u"0"_s},
        {u"import"_s, scratch.path(u"none.opml"_s)},
        {u"import"_s, secret},
    };
    for (const QStringList& command : commands) {
        const ProgramOutcome outcome = run(command);
        EXPECT_EQ(outcome.status, 2) << command.join(u' ').toStdString();
        EXPECT_FALSE(outcome.err.isEmpty() || outcome.err.contains(u"geheim"_s)) << outcome.err.toStdString();
    }
    EXPECT_EQ(listed(), QString());
}

}  // namespace
}  // namespace wirepane::test
