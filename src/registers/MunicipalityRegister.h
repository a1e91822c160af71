#pragma once

#include <QSqlDatabase>

#include <optional>

// The municipality of the installation (CADCLI.COD_MUNIC), the court's code that every SICOM
// file carries and that picks the organs of TIPO_ORGAO.XML.
namespace MunicipalityRegister {

// COD_MUNIC of the client record; no value when it is empty. Throws SicomError.
std::optional<qint64> codMunic(const QSqlDatabase &db);

// Stores the municipality in a transaction of its own. Throws SicomError when the record
// cannot be written or the installation has no client record (nothing is then changed).
void setCodMunic(const QSqlDatabase &db, qint64 code);

} // namespace MunicipalityRegister
