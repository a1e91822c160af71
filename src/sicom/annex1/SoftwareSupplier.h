#pragma once

#include "sicom/SicomFile.h"

#include <QString>

// The software supplier and the system, as the ISI file identifies them to the court. The
// values of a build come from its configuration (cmake/SupplierInfo.cmake) and the program's
// own version; fromBuild() gives them.
struct SoftwareSupplier
{
    QString cnpj;          // 14 digits
    QString tipo;          // supplier type, "2"
    QString razaoSocial;   // company name
    QString endereco;      // street address
    QString bairro;        // district
    QString cidade;        // city
    QString uf;            // state, two letters
    QString cep;           // postal code, 8 digits
    QString telefone;      // area code + number, up to 10 digits
    QString email;         // supplier's e-mail
    QString cpfContato;    // contact person's CPF, 11 digits
    QString nomeContato;   // contact person's name
    QString emailContato;  // contact person's e-mail
    QString nomeSistema;   // name of the system
    QString versaoSistema; // program version with its digits only (1.0.0.0 gives 1000)

    static SoftwareSupplier fromBuild();

    // The supplier's values by the field names of the ISI records of both sub-annexes.
    FieldValues fields() const
    {
        return {{QStringLiteral("cnpjFornecedor"), cnpj},
                {QStringLiteral("tipoFornecedor"), tipo},
                {QStringLiteral("razaoSocial"), razaoSocial},
                {QStringLiteral("endereco"), endereco},
                {QStringLiteral("bairro"), bairro},
                {QStringLiteral("cidade"), cidade},
                {QStringLiteral("uf"), uf},
                {QStringLiteral("cep"), cep},
                {QStringLiteral("telefone"), telefone},
                {QStringLiteral("emailFornecedor"), email},
                {QStringLiteral("cpfContato"), cpfContato},
                {QStringLiteral("nomeContato"), nomeContato},
                {QStringLiteral("emailContato"), emailContato},
                {QStringLiteral("nomeSistema"), nomeSistema},
                {QStringLiteral("versaoSistema"), versaoSistema}};
    }
};
