#pragma once

#include "reports/ReportBand.h"

#include <QImage>
#include <QSqlDatabase>
#include <QString>

// The header every report prints at the top: name, address and CNPJ of the entity (or of the
// installation), and the logo when there is one.
struct Cabecalho
{
    QString nomeEntidade;
    QString enderecoEntidade;
    QString cnpjEntidade;
    QImage logo;

    // The entity's own header when it prints under its own name, else the installation's
    // (DataModule::Retorna_Entidade). Throws SicomError on a database failure.
    static Cabecalho Retorna_Entidade(const QSqlDatabase &db, int entidade);
    // The installation's client record (CADCLI): name, address and CNPJ.
    static Cabecalho installation(const QSqlDatabase &db);

    // Reads the logo from an image file; a file that is missing or not an image throws
    // SicomError.
    void loadLogo(const QString &path);

    // The header band: the logo at the left when present, then the name (bold), the address
    // and "CNPJ: " with the number. `rightWidth` millimetres at the right are left free for the
    // report's own texts (date, page).
    ReportBand band(qreal width, qreal rightWidth = 0) const;
};
