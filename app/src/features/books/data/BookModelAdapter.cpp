/*
 * Maps a book record to numbered box fields and back. write() and read() only wrap the static
 * writeFields() and readFields(), which work on the plain entity so that another record type can
 * reuse them for its book part. The numbers are the stored format: both functions have to pair
 * each one with the same member and type, or records already in the box come back wrong or fail to
 * read.
 */
#include "features/books/data/BookModelAdapter.h"

BoxFields BookModelAdapter::write(const BookModel& book) const {
    BoxFields fields;
    writeFields(book, fields);
    return fields;
}

BookModel BookModelAdapter::read(const BoxFields& fields) const {
    return BookModel(readFields(fields));
}

// Fills the caller's fields instead of returning new ones, so a longer record can go on from field
// 22.
void BookModelAdapter::writeFields(const BookEntity& book, BoxFields& fields) {
    fields.setInt(0, book.id);
    fields.setInt(1, book.authorId);
    fields.setInt(2, book.categoryId);
    fields.setBool(3, book.read);
    fields.setString(4, book.author);
    fields.setString(5, book.lang);
    fields.setString(6, book.mtype);
    fields.setString(7, book.image);
    fields.setString(8, book.thumb);
    fields.setString(9, book.updated);
    fields.setString(10, book.entered);
    fields.setString(11, book.title);
    fields.setString(12, book.friendlyUrl);
    fields.setString(13, book.description);
    fields.setString(14, book.contents);
    fields.setString(15, book.releaseDate);
    // The price sum is 16 and the old price 17, while toMap() writes the old price first; the
    // number decides here, not the order of the lines.
    fields.setString(16, book.pricesum);
    fields.setString(17, book.oldPrice);
    fields.setBool(18, book.iscampaign);
    fields.setInt(19, book.purchased);
    // The last two fields are marks that fromMap() does not read. A book fresh from the server
    // holds their defaults, and writing it as it is stores those.
    fields.setBool(20, book.isFavorite);
    fields.setBool(21, book.downloaded);
}

BookEntity BookModelAdapter::readFields(const BoxFields& fields) {
    // Each field is demanded, so one more required here would make records stored with 22 fields
    // fail to read.
    BookEntity book;
    book.id = fields.requireInt(0);
    book.authorId = fields.requireInt(1);
    book.categoryId = fields.requireInt(2);
    book.read = fields.requireBool(3);
    book.author = fields.requireString(4);
    book.lang = fields.requireString(5);
    book.mtype = fields.requireString(6);
    book.image = fields.requireString(7);
    book.thumb = fields.requireString(8);
    book.updated = fields.requireString(9);
    book.entered = fields.requireString(10);
    book.title = fields.requireString(11);
    book.friendlyUrl = fields.requireString(12);
    book.description = fields.requireString(13);
    book.contents = fields.requireString(14);
    book.releaseDate = fields.requireString(15);
    book.pricesum = fields.requireString(16);
    book.oldPrice = fields.requireString(17);
    book.iscampaign = fields.requireBool(18);
    book.purchased = fields.requireInt(19);
    book.isFavorite = fields.requireBool(20);
    book.downloaded = fields.requireBool(21);
    return book;
}
