// Build step: makes an SQLite database from a file of SQL statements.
// Usage: tabok-makedb STATEMENTS.sql DATABASE.sqlite3
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

namespace {
int Fail(const QString &message)
{
    QTextStream(stderr) << "tabok-makedb: " << message << '\n';
    return 1;
}

// The statements of an SQL text: "--" comments dropped, split at ";".
QStringList Statements(const QString &text)
{
    QString code = text;
    code.remove(QRegularExpression(QStringLiteral("--[^\n]*")));
    QStringList statements;
    for (const QString &part : code.split(QLatin1Char(';'))) {
        if (!part.trimmed().isEmpty())
            statements << part.trimmed();
    }
    return statements;
}

int Build(const QString &sqlPath, const QString &databasePath)
{
    QFile sql(sqlPath);
    if (!sql.open(QIODevice::ReadOnly | QIODevice::Text))
        return Fail(QStringLiteral("cannot read ") + sqlPath);
    const QStringList statements = Statements(QString::fromUtf8(sql.readAll()));
    // Built under a temporary name and renamed at the end: never half a database.
    const QString temporaryPath = databasePath + QStringLiteral(".part");
    QFile::remove(temporaryPath);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(temporaryPath);
        if (!db.open())
            return Fail(db.lastError().text());
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            if (!query.exec(statement))
                return Fail(statement + QStringLiteral(": ") + query.lastError().text());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    QFile::remove(databasePath);
    if (!QFile::rename(temporaryPath, databasePath))
        return Fail(QStringLiteral("cannot write ") + databasePath);
    return 0;
}
}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return Fail(QStringLiteral("usage: tabok-makedb STATEMENTS.sql DATABASE.sqlite3"));
    return Build(args.at(1), args.at(2));
}
