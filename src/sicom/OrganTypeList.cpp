/*
 * Loads the court's organ list from a data packet file and answers lookups on it. load finds the
 * file through FileNames::find and, when it is absent, throws SicomError with directions for the
 * person. Each packet row becomes one Organ built from three of its columns. codTipoOrgao scans
 * the list in order and returns the first organ whose organ and municipality codes both match
 * under sameCode, or an empty text when none does.
 */
#include "sicom/OrganTypeList.h"

#include "common/FileNames.h"
#include "common/SicomError.h"
#include "data/DataPacket.h"

#include <QDir>

OrganTypeList OrganTypeList::load(const QString &folder)
{
    const QString path = FileNames::find(folder, fileName());
    if (path.isEmpty())
        throw SicomError(QStringLiteral("Cadastro de TIPO DE ORGAO ainda não definido: o arquivo "
                                        "\"%1\" não foi encontrado na pasta \"%2\".\n\nEntre em "
                                        "Configurações > \"Municipio/Tipo de Orgão\" para criar a "
                                        "tabela de Códigos.")
                             .arg(fileName(), QDir::toNativeSeparators(folder)),
                         QStringLiteral("OrganTypeList::load: %1").arg(folder));
    const DataPacket packet = DataPacket::load(path);
    QList<Organ> organs;
    organs.reserve(packet.rows.size());
    for (const DataPacketRow &row : packet.rows)
        organs.append({row.value(QStringLiteral("CodMunicipio")),
                       row.value(QStringLiteral("CodOrgao")),
                       row.value(QStringLiteral("CodTipoOrgao"))});
    return OrganTypeList(std::move(organs));
}

QString OrganTypeList::codTipoOrgao(const QString &codOrgao, const QString &codMunicipio) const
{
    for (const Organ &organ : m_organs)
        if (sameCode(organ.codOrgao, codOrgao) && sameCode(organ.codMunicipio, codMunicipio))
            return organ.codTipoOrgao;
    return QString();
}

bool OrganTypeList::sameCode(const QString &a, const QString &b)
{
    const QString left = a.trimmed();
    const QString right = b.trimmed();
    bool leftNumber = false;
    bool rightNumber = false;
    const qlonglong leftValue = left.toLongLong(&leftNumber);
    const qlonglong rightValue = right.toLongLong(&rightNumber);
    // Both sides must parse as numbers to be compared by value: "01" and " 1 " match, while "01"
    // and "1A" are compared as trimmed text and do not.
    if (leftNumber && rightNumber)
        return leftValue == rightValue;
    return left == right;
}
