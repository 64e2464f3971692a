#include "reports/designs/CRForm2BSoc.h"

using namespace Qt::StringLiterals;

CRForm2BSoc::CRForm2BSoc() : Formulario2B(u"CRForm2BSoc"_s, true) {}
