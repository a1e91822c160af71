/*
 * Ties a database transaction to the lifetime of an object. The constructor begins the
 * transaction, and commit or rollback ends it. The destructor rolls back anything still open.
 * m_active records whether the transaction is open, so it is ended at most once.
 */
#include "data/TransactionGuard.h"

#include "common/SicomError.h"

#include <QSqlError>

TransactionGuard::TransactionGuard(QSqlDatabase db) : m_db(std::move(db))
{
    if (!m_db.transaction())
        throw SicomError(QStringLiteral("Não foi possível iniciar a transação na base de dados."),
                         m_db.lastError().text());
    m_active = true;
}

TransactionGuard::~TransactionGuard()
{
    if (m_active)
        m_db.rollback();
}

void TransactionGuard::commit()
{
    if (!m_active)
        return;
    // A failed commit is rolled back and marked inactive before the throw, so the destructor does
    // not end it a second time.
    if (!m_db.commit()) {
        const QString detail = m_db.lastError().text();
        m_db.rollback();
        m_active = false;
        throw SicomError(QStringLiteral("Não foi possível gravar as alterações na base de dados."),
                         detail);
    }
    m_active = false;
}

void TransactionGuard::rollback()
{
    if (m_active)
        m_db.rollback();
    m_active = false;
}
