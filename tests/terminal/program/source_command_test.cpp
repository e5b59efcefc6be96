// SPDX-FileCopyrightText: The Wirepane authors
// SPDX-License-Identifier: MIT
// "wirepane source": the list of sources, as scripts use it.
#include "tests/support/qt_printers.h"
#include "tests/terminal/program/program_runner.h"
#include "tests/terminal/program/script_client.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>
#include <tuple>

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

TEST_F(SourceCommand, ATrialTellsWhatTheFeedCallsItselfWhatItBringsAndWhatIsWrong) {
    const QByteArray now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8();
    const struct {
        const char* what;
        QByteArray body;
        QString title;
        int items;
        int tooOld;
        int feeds;
        bool isFault;
        int status;
    } cases[] = {
        {"feed",
         "<rss version='2.0'><channel><title>A &lt;b&gt;Paper</title><item><guid>1</guid><title>Rates</title>"
         "<pubDate>" +
             now +
             "</pubDate></item><item><guid>2</guid><title>Of old</title>"
             "<pubDate>Mon, 02 Mar 2020 09:00:00 GMT</pubDate></item></channel></rss>",
         u"A <b>Paper"_s, 1, 1, 0, false, 0},
        {"page",
         "<!DOCTYPE html><html><head><link rel='alternate' type='application/rss+xml' "
         "href='https://a.example/feed.xml'></head>"
         "</html>",
         {},
         0,
         0,
         1,
         false,
         0},
        {"nothing", "", {}, 0, 0, 0, true, 2},
    };
    ScriptClient script({u"--store"_s, scratch.path(u"other"_s), u"--config"_s, scratch.path(u"config"_s),
                         u"--lang"_s, u"en"_s});
    for (const auto& one : cases) {
        const QString file = scratch.write(QString::fromLatin1(one.what), one.body);
        const QJsonObject told =
            script.result(u"source.test"_s, QJsonObject{{u"address"_s, u"file://"_s + file}}).toObject();
        EXPECT_EQ(told[u"title"_s].toString(), one.title) << one.what;
        EXPECT_EQ(told[u"items"_s].toInt(-1), one.items) << one.what;
        EXPECT_EQ(told[u"tooOld"_s].toInt(-1), one.tooOld) << one.what;
        EXPECT_EQ(told[u"feeds"_s].toArray().size(), one.feeds) << one.what;
        EXPECT_EQ(told.contains(u"fault"_s), one.isFault) << one.what;
        const ProgramOutcome outcome = run({u"test"_s, file});
        EXPECT_EQ(outcome.status, one.status) << one.what << ": " << outcome.err.toStdString();
        EXPECT_EQ(outcome.err.contains(u"The feed calls itself \"%1\"."_s.arg(one.title)),
                  !one.title.isEmpty())
            << outcome.err.toStdString();
    }
    EXPECT_EQ(listed(), QString());
    script.kill();
}

TEST_F(SourceCommand, AutomationRefusesWhatIsWrongAndKeepsSecretsInFilesOfTheUserAlone) {
    {
        ScriptClient script({u"--store"_s, scratch.path(u"news"_s), u"--config"_s, scratch.path(u"config"_s),
                             u"--lang"_s, u"en"_s});
        const QJsonObject one{{u"address"_s, u"https://ann:geheim@a.example/?b=1&token=geheim2"_s}};
        const QString name = script.result(u"source.add"_s, one)[u"name"_s].toString();
        const QJsonObject two{{u"address"_s, u"https://b.example/"_s}, {u"interval"_s, 60}};
        const QString other = script.result(u"source.add"_s, two)[u"name"_s].toString();
        script.result(u"source.move"_s, QJsonObject{{u"name"_s, other}, {u"place"_s, 0}});
        script.result(u"source.pause"_s, QJsonObject{{u"name"_s, name}, {u"on"_s, true}});
        const auto with = [&](const QString& key, const QJsonValue& value) {
            QJsonObject changed = one;
            changed[key] = value;
            return changed;
        };
        const std::tuple<QString, QJsonObject, int> wrong[] = {
            {u"source.add"_s, {}, -32602},
            {u"source.add"_s, {{u"address"_s, 7}}, -32602},
            {u"source.add"_s, with(u"address"_s, u"gopher://a.example/?token=geheim"_s), -32602},
            {u"source.add"_s, with(u"kind"_s, u"telex"_s), -32602},
            {u"source.add"_s, with(u"interval"_s, 14), -32602},
            {u"source.add"_s, with(u"service"_s, 256), -32602},
            {u"source.test"_s, {}, -32602},
            {u"source.test"_s, with(u"categoryRule"_s, 1), -32602},
            {u"source.pause"_s, {{u"name"_s, name}}, -32602},
            {u"source.pause"_s, {{u"name"_s, u"none"_s}, {u"on"_s, true}}, -32002},
            {u"source.remove"_s, {}, -32602},
            {u"source.remove"_s, {{u"name"_s, u"none"_s}}, -32002},
            {u"source.move"_s, {{u"name"_s, name}, {u"place"_s, -1}}, -32602},
            {u"source.move"_s, {{u"name"_s, u"none"_s}, {u"place"_s, 0}}, -32002},
        };
        for (const auto& [method, params, code] : wrong)
            EXPECT_EQ(script.errorCode(method, params), code)
                << method.toStdString() << QJsonDocument(params).toJson().toStdString();
        const QByteArray told = QJsonDocument(script.result(u"source.list"_s).toArray()).toJson();
        EXPECT_FALSE(told.contains("geheim")) << told.toStdString();
        script.kill();
    }
    EXPECT_EQ(listed(), u"https://b.example/ -https://a.example/?b=1&token="_s);
    int holders = 0;
    for (QDirIterator files(scratch.path({}), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly) || !file.readAll().contains("geheim"))
            continue;
        ++holders;
        EXPECT_TRUE(file.fileName().startsWith(scratch.path(u"data"_s))) << file.fileName().toStdString();
        EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions())
            << file.fileName().toStdString();
    }
    EXPECT_EQ(holders, 1);
}

}  // namespace
}  // namespace wirepane::test
