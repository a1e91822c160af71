/*
 * Builds the supplier and system record of a build: each field comes from a compile-time text in
 * SupplierConfig.h, decoded from UTF-8, and the version comes from the program's build information
 * reduced to its digits.
 */
#include "sicom/annex1/SoftwareSupplier.h"

#include "common/Funcoes.h"

#include "SupplierConfig.h"

SoftwareSupplier SoftwareSupplier::fromBuild()
{
    // Every one of the fifteen fields is assigned below, so fields() never sends a
    // default-constructed value taken from this record.
    SoftwareSupplier s;
    // fromUtf8 keeps accented letters in names and addresses intact where a Latin-1 reading would
    // garble them.
    s.cnpj = QString::fromUtf8(SICOM_SUPPLIER_CNPJ);
    s.tipo = QString::fromUtf8(SICOM_SUPPLIER_TYPE);
    s.razaoSocial = QString::fromUtf8(SICOM_SUPPLIER_NAME);
    s.endereco = QString::fromUtf8(SICOM_SUPPLIER_ADDRESS);
    s.bairro = QString::fromUtf8(SICOM_SUPPLIER_DISTRICT);
    s.cidade = QString::fromUtf8(SICOM_SUPPLIER_CITY);
    s.uf = QString::fromUtf8(SICOM_SUPPLIER_UF);
    s.cep = QString::fromUtf8(SICOM_SUPPLIER_CEP);
    s.telefone = QString::fromUtf8(SICOM_SUPPLIER_PHONE);
    s.email = QString::fromUtf8(SICOM_SUPPLIER_EMAIL);
    s.cpfContato = QString::fromUtf8(SICOM_SUPPLIER_CONTACT_CPF);
    s.nomeContato = QString::fromUtf8(SICOM_SUPPLIER_CONTACT_NAME);
    s.emailContato = QString::fromUtf8(SICOM_SUPPLIER_CONTACT_EMAIL);
    s.nomeSistema = QString::fromUtf8(SICOM_SYSTEM_NAME);
    // The program's file version, major.minor.release.build, digits only.
    s.versaoSistema = Funcoes::OnlyDigit(Funcoes::GetBuildInfo());
    return s;
}
