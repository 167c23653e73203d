/*
 * Maps an author to numbered box fields and back. The numbers are the stored format: write() and
 * read() have to agree on each one, and renumbering would make records already stored load into
 * the wrong members.
 */
#include "features/authors/data/AuthorModelAdapter.h"

BoxFields AuthorModelAdapter::write(const AuthorModel& author) const {
    BoxFields fields;
    fields.setInt(0, author.id);
    fields.setString(1, author.authorName);
    fields.setString(2, author.photo);
    fields.setString(3, author.thumb);
    fields.setString(4, author.content);
    fields.setString(5, author.bookCountRu);
    fields.setString(6, author.bookCountUz);
    fields.setString(7, author.bookCountQq);
    fields.setString(8, author.audioCountRu);
    fields.setString(9, author.audioCountUz);
    fields.setString(10, author.audioCountQq);
    return fields;
}

AuthorModel AuthorModelAdapter::read(const BoxFields& fields) const {
    AuthorModel author;
    // The id is the one integer; the other ten fields are strings, the counts included. The thumb,
    // for example, is written to field 3 and read from field 3.
    author.id = fields.requireInt(0);
    author.authorName = fields.requireString(1);
    author.photo = fields.requireString(2);
    author.thumb = fields.requireString(3);
    author.content = fields.requireString(4);
    author.bookCountRu = fields.requireString(5);
    author.bookCountUz = fields.requireString(6);
    author.bookCountQq = fields.requireString(7);
    author.audioCountRu = fields.requireString(8);
    author.audioCountUz = fields.requireString(9);
    author.audioCountQq = fields.requireString(10);
    return author;
}
