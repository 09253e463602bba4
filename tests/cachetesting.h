// Helpers of the best-move cache tests.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace testing {

// Holds a database the way another program writing to it does, until destroyed.
class TDatabaseLock {
public:
    explicit TDatabaseLock(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnection));
        db.setDatabaseName(path);
        locked = db.open() && QSqlQuery(db).exec(QStringLiteral("begin exclusive"));
    }
    ~TDatabaseLock()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(QLatin1String(kConnection), false);
            QSqlQuery(db).exec(QStringLiteral("rollback"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(kConnection));
    }
    TDatabaseLock(const TDatabaseLock &) = delete;
    TDatabaseLock &operator=(const TDatabaseLock &) = delete;
    bool locked = false;

private:
    static constexpr const char *kConnection = "test-locker";
};

}  // namespace testing
