#pragma once

#include <QList>
#include <QString>

// The court's organs of the municipality as the entity register keeps them in the year's folder
// (TIPO_ORGAO.XML, a client-dataset data packet: CodMunicipio, Municipio, CodOrgao, Orgao,
// CodTipoOrgao, TipoOrgao). The generation routines look up the organ type the court expects
// for an entity's organ code.
class OrganTypeList
{
public:
    struct Organ
    {
        QString codMunicipio;
        QString codOrgao;
        QString codTipoOrgao;
    };

    static QString fileName() { return QStringLiteral("TIPO_ORGAO.XML"); }

    OrganTypeList() = default;
    explicit OrganTypeList(QList<Organ> organs) : m_organs(std::move(organs)) {}

    // Reads TIPO_ORGAO.XML of the folder, found without regard to case ("TIPO_ORGAO.xml").
    // A missing or unreadable file throws SicomError.
    static OrganTypeList load(const QString &folder);

    // CodTipoOrgao of the first organ with the given organ and municipality codes; empty when
    // the list has none.
    QString codTipoOrgao(const QString &codOrgao, const QString &codMunicipio) const;

    const QList<Organ> &organs() const { return m_organs; }

    // Whether two codes are the same code: whole numbers are compared by value (the file keeps
    // codes as integers, so "01" and "1" are the same organ), other texts as they are, without
    // the blanks around them.
    static bool sameCode(const QString &a, const QString &b);

private:
    QList<Organ> m_organs;
};
