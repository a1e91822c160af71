#pragma once

#include "data/DataPacket.h"

#include <QList>
#include <QString>

#include <utility>

// What the organ register's fields hold when "Confirmar" is pressed: the texts as typed.
struct OrganInput
{
    QString codMunicipio;
    QString municipio;
    QString codOrgao;
    QString orgao;
    QString typeEntry; // the chosen entry of the type list ("10 - FMS - ..."); empty: none
};

// The court's organs of the installation's municipality, kept in the year's folder as
// TIPO_ORGAO.XML (a client-dataset data packet: CodMunicipio i4, Municipio string 100,
// CodOrgao i4, Orgao string 250, CodTipoOrgao i4, TipoOrgao string 250). The file is filled from
// the court's list of all organs of the state (MS_municipio_orgaos.xml, in the shared-tables
// folder) and then kept by hand. Every change is written whole to a temporary file that replaces
// the old one, so a failed save leaves the previous file and the rows in memory as they were.
class OrganFile
{
public:
    // A municipality of the court's list.
    struct Municipality
    {
        QString code;
        QString name;
        // The entry of the municipality list: code + " - " + name.
        QString entry() const { return code + QStringLiteral(" - ") + name; }
    };

    static QString fileName() { return QStringLiteral("TIPO_ORGAO.XML"); }
    static QString referenceFileName() { return QStringLiteral("MS_municipio_orgaos.xml"); }
    static QList<DataPacketField> fields();

    // Path of the organ file of a folder, found without regard to case; empty when absent.
    static QString findIn(const QString &folder);
    // Opens the organ file of the folder, first creating it empty when it is missing.
    // Throws SicomError.
    static OrganFile open(const QString &folder);
    // Reads the organ file of the folder; a missing file throws SicomError.
    static OrganFile load(const QString &folder);

    // Reads the court's organ list of the shared-tables folder (any case of its name).
    // Throws SicomError when it is missing or unreadable.
    static DataPacket loadReference(const QString &sharedTablesFolder);
    // One entry per run of consecutive rows of the same municipality, in stored order.
    static QList<Municipality> municipalities(const DataPacket &reference);
    // Code and name of a municipality entry, split at the first " - ".
    static std::pair<QString, QString> splitMunicipalityEntry(const QString &entry);

    // Gets the file ready for the municipality: a file that holds a row of another
    // municipality is emptied, and an empty file is filled with the municipality's organs of
    // the court's list; the file is saved when it changed. True when organs were imported.
    // Throws SicomError.
    bool prepare(qint64 codMunic, const DataPacket &reference);

    // The organ file of a municipality made from the court's list, as the municipality window
    // makes it on its first use: TIPO_ORGAO.XML of `yearFolder` (created, or emptied and
    // refilled when it held another municipality). Throws SicomError when the court's list is
    // missing or has no organ of the municipality.
    static OrganFile createForMunicipality(const QString &sharedTablesFolder,
                                           const QString &yearFolder, qint64 codMunic);

    const QString &path() const { return m_path; }
    const QList<DataPacketRow> &rows() const { return m_packet.rows; }
    const DataPacket &packet() const { return m_packet; }

    // Indexes of the rows of a municipality, in file order.
    QList<int> rowsOf(qint64 codMunic) const;
    // Index of the row of the municipality with an organ code; -1 when there is none.
    int findOrgan(qint64 codMunic, qint64 codOrgao) const;

    // The register's checks, in order, for a row being inserted (`editing` -1) or the row at
    // `editing` being changed; the first failing check's message, empty when all pass.
    // The organ code is unique in the file: a changed row may keep its own code, but not take
    // another row's.
    QString check(const OrganInput &input, int editing = -1) const;
    // Checks, stores the row (appended when `editing` is -1) and saves the file. Returns the
    // row's index. Throws SicomError with the check's message, or when the file cannot be
    // written (the rows then stay as they were).
    int store(const OrganInput &input, int editing = -1);
    // Deletes a row and saves the file. Throws SicomError (the rows then stay as they were).
    void remove(int index);

private:
    void replaceWith(const DataPacket &changed);

    QString m_path;
    DataPacket m_packet;
};
