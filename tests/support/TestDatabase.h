#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

// A fresh embedded Firebird database for one test: a copy of a template built once per test
// program from db/schema, filled from an optional SQL fixture (isql syntax), removed at the end.
class TestDatabase
{
public:
    explicit TestDatabase(const QString &fixtureSql = {});
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    // File of the database (embedded: a local path).
    QString path() const { return m_path; }
    // Folder of the test's files (the database and anything the test writes beside it).
    QString dir() const { return m_dir.path(); }
    // A QtSql connection to the database, opened on first use (user SYSDBA).
    QSqlDatabase connection();
    // Runs a script through isql on the database (closes the QtSql connection first).
    void run(const QString &sql);

    // The template database of this test program (created on first call).
    static QString templatePath();
    // Contents of a file under tests/ (fixtures).
    static QString fixture(const QString &relativePath);

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_connectionName;
};
