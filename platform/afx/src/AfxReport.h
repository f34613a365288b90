// What the class library refuses because its caller broke one of its rules is said on stderr,
// once per text, so that the fault shows instead of passing silently.
#pragma once

void AfxReportOnce(const char *pszWhat);
