#include "reports/designs/CRForm2BUnip.h"

using namespace Qt::StringLiterals;

CRForm2BUnip::CRForm2BUnip() : Formulario2B(u"CRForm2BUnip"_s, false) {}
