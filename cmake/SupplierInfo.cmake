# Identification of the software supplier, as the ISI file of the planning submission reports it
# to the audit court. These are build settings: a supplier that builds the module sets them once,
# for example
#     cmake -S . -B build -DSICOM_SUPPLIER_CNPJ=12345678000195 -DSICOM_SUPPLIER_NAME="..."
# and they end up in the generated header SupplierConfig.h (next to Version.h).
# The system version written beside them is the program's own (project version in
# CMakeLists.txt), not a setting of this file.
#
# Included from src/CMakeLists.txt, so the header lands in <build>/src/generated, the folder of
# the generated headers that sicom-common publishes.

set(SICOM_SUPPLIER_CNPJ "11222333000181" CACHE STRING
    "ISI: CNPJ do fornecedor do software (14 digitos)")
set(SICOM_SUPPLIER_TYPE "2" CACHE STRING
    "ISI: tipo do fornecedor (1 caractere)")
set(SICOM_SUPPLIER_NAME "BREVANTI SISTEMAS DE GESTAO PUBLICA LTDA" CACHE STRING
    "ISI: razao social do fornecedor (ate 100 caracteres)")
set(SICOM_SUPPLIER_ADDRESS "RUA 14 DE JULHO, 1500, SALA 12" CACHE STRING
    "ISI: logradouro e numero (ate 50 caracteres)")
set(SICOM_SUPPLIER_DISTRICT "CENTRO" CACHE STRING
    "ISI: bairro (ate 20 caracteres)")
set(SICOM_SUPPLIER_CITY "CAMPO GRANDE" CACHE STRING
    "ISI: cidade (ate 20 caracteres)")
set(SICOM_SUPPLIER_UF "MS" CACHE STRING
    "ISI: UF (2 letras)")
set(SICOM_SUPPLIER_CEP "79002333" CACHE STRING
    "ISI: CEP (8 digitos)")
set(SICOM_SUPPLIER_PHONE "6733211500" CACHE STRING
    "ISI: telefone com DDD (ate 10 digitos)")
set(SICOM_SUPPLIER_EMAIL "contato@brevanti.com.br" CACHE STRING
    "ISI: e-mail do fornecedor (ate 80 caracteres)")
set(SICOM_SUPPLIER_CONTACT_CPF "52998224725" CACHE STRING
    "ISI: CPF da pessoa de contato (11 digitos)")
set(SICOM_SUPPLIER_CONTACT_NAME "MARIANA COSTA RIBEIRO" CACHE STRING
    "ISI: nome da pessoa de contato (ate 50 caracteres)")
set(SICOM_SUPPLIER_CONTACT_EMAIL "suporte.sicom@brevanti.com.br" CACHE STRING
    "ISI: e-mail da pessoa de contato (ate 100 caracteres)")
set(SICOM_SYSTEM_NAME "SICOM-MS" CACHE STRING
    "ISI: nome do sistema (ate 50 caracteres)")

# Modulo-11 check digit of a run of digits with the given weights (CPF and CNPJ rules).
function(_sicom_mod11_digit digits weights out)
    set(sum 0)
    set(index 0)
    foreach(weight IN LISTS weights)
        string(SUBSTRING "${digits}" ${index} 1 digit)
        math(EXPR sum "${sum} + ${digit} * ${weight}")
        math(EXPR index "${index} + 1")
    endforeach()
    math(EXPR rest "${sum} % 11")
    if(rest LESS 2)
        set(${out} 0 PARENT_SCOPE)
    else()
        math(EXPR result "11 - ${rest}")
        set(${out} ${result} PARENT_SCOPE)
    endif()
endfunction()

function(_sicom_check_document name value kind)
    if(kind STREQUAL "CNPJ")
        set(length 14)
        set(first 5 4 3 2 9 8 7 6 5 4 3 2)
        set(second 6 5 4 3 2 9 8 7 6 5 4 3 2)
    else()
        set(length 11)
        set(first 10 9 8 7 6 5 4 3 2)
        set(second 11 10 9 8 7 6 5 4 3 2)
    endif()
    if(NOT value MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${name}: o ${kind} deve ter so digitos (\"${value}\").")
    endif()
    string(LENGTH "${value}" actual)
    if(NOT actual EQUAL length)
        message(FATAL_ERROR "${name}: o ${kind} deve ter ${length} digitos (\"${value}\").")
    endif()
    math(EXPR body "${length} - 2")
    string(SUBSTRING "${value}" 0 ${body} digits)
    _sicom_mod11_digit("${digits}" "${first}" d1)
    _sicom_mod11_digit("${digits}${d1}" "${second}" d2)
    string(SUBSTRING "${value}" ${body} 2 given)
    if(NOT given STREQUAL "${d1}${d2}")
        message(FATAL_ERROR "${name}: digitos verificadores do ${kind} \"${value}\" invalidos "
                            "(o certo seria ${d1}${d2}).")
    endif()
endfunction()

function(_sicom_check_digits name value max)
    string(LENGTH "${value}" actual)
    if(NOT value MATCHES "^[0-9]+$" OR actual GREATER max)
        message(FATAL_ERROR "${name}: informe ate ${max} digitos, sem pontuacao (\"${value}\").")
    endif()
endfunction()

_sicom_check_document(SICOM_SUPPLIER_CNPJ "${SICOM_SUPPLIER_CNPJ}" CNPJ)
_sicom_check_document(SICOM_SUPPLIER_CONTACT_CPF "${SICOM_SUPPLIER_CONTACT_CPF}" CPF)
if(NOT SICOM_SUPPLIER_CEP MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
    message(FATAL_ERROR "SICOM_SUPPLIER_CEP: o CEP deve ter 8 digitos, sem pontuacao "
                        "(\"${SICOM_SUPPLIER_CEP}\").")
endif()
_sicom_check_digits(SICOM_SUPPLIER_PHONE "${SICOM_SUPPLIER_PHONE}" 10)
if(NOT SICOM_SUPPLIER_UF MATCHES "^[A-Z][A-Z]$")
    message(FATAL_ERROR "SICOM_SUPPLIER_UF: informe a sigla da UF em duas letras maiusculas "
                        "(\"${SICOM_SUPPLIER_UF}\").")
endif()
string(LENGTH "${SICOM_SUPPLIER_TYPE}" _sicom_type_length)
if(NOT _sicom_type_length EQUAL 1)
    message(FATAL_ERROR "SICOM_SUPPLIER_TYPE: o tipo do fornecedor tem 1 caractere "
                        "(\"${SICOM_SUPPLIER_TYPE}\").")
endif()
# Longer texts are cut to their field's width in the file (widths in the descriptions above).
# The values as C string literals (UTF-8 source text; backslashes and quotes escaped).
set(_sicom_supplier_defines "")
foreach(_sicom_var IN ITEMS SICOM_SUPPLIER_CNPJ SICOM_SUPPLIER_TYPE SICOM_SUPPLIER_NAME
        SICOM_SUPPLIER_ADDRESS SICOM_SUPPLIER_DISTRICT SICOM_SUPPLIER_CITY SICOM_SUPPLIER_UF
        SICOM_SUPPLIER_CEP SICOM_SUPPLIER_PHONE SICOM_SUPPLIER_EMAIL SICOM_SUPPLIER_CONTACT_CPF
        SICOM_SUPPLIER_CONTACT_NAME SICOM_SUPPLIER_CONTACT_EMAIL SICOM_SYSTEM_NAME)
    set(_sicom_value "${${_sicom_var}}")
    string(REPLACE "\\" "\\\\" _sicom_value "${_sicom_value}")
    string(REPLACE "\"" "\\\"" _sicom_value "${_sicom_value}")
    string(REGEX REPLACE "[\r\n]" " " _sicom_value "${_sicom_value}")
    string(APPEND _sicom_supplier_defines "#define ${_sicom_var} \"${_sicom_value}\"\n")
endforeach()

file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/generated/SupplierConfig.h"
     CONTENT "#pragma once

// Generated by cmake/SupplierInfo.cmake from the build's cache variables: do not edit.
// Identification of the software supplier for the ISI file (UTF-8 texts).
@_sicom_supplier_defines@"
     @ONLY)
