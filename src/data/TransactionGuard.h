#pragma once

#include <QSqlDatabase>

// Begins a transaction on a connection and rolls it back when it goes out of scope without
// commit(): a save or a data adjustment either lands whole or leaves nothing behind.
class TransactionGuard
{
public:
    // Throws SicomError when the transaction cannot begin.
    explicit TransactionGuard(QSqlDatabase db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    // Throws SicomError when the commit fails (the transaction is then rolled back).
    void commit();
    // Undoes the work now; nothing happens at the end of the scope.
    void rollback();

private:
    QSqlDatabase m_db;
    bool m_active = false;
};
