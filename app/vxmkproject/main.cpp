// vxmkproject: builds a project database file from its SQL text.
//
//   vxmkproject in.sql out.db
//
// The file is written aside and renamed when complete; on any error the
// message goes to stderr, out.db is left as it was and the exit code is 1.
#include "projectdb/ProjectDatabase.h"

#include "mfc/CString.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vxmkproject in.sql out.db\n");
        return 2;
    }
    CString error;
    if (!CProjectDatabase::CreateFromSqlFile(CString(std::string(argv[1])), CString(std::string(argv[2])), error)) {
        std::fprintf(stderr, "vxmkproject: %s\n", error.ToUtf8().c_str());
        return 1;
    }
    return 0;
}
